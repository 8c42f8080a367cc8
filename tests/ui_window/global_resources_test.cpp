/*
 * Exercises the static GlobalResources store: its resource path, fonts, shared images, archive and
 * disk reads, language reloads and the control trees built from skin files. A typical test writes
 * files into dir_ or an archive, calls Start and then queries the store. Disk and archive copies
 * of one name differ in content or size, so the result tells which source was used. The store, the
 * language table and the DPI scale are shared by the whole process, which is why tests clear or
 * reset the parts that matter to them. The test with a damaged archive does its reading in a
 * forked child, so that a memory limit cannot affect the others.
 */
#include "ui/window/global_resources.h"

#include <gtest/gtest.h>
#include <png.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <cstdint>
#include <fstream>
#include <functional>
#include <vector>

#include "platform/gdi/gdi.h"
#include "platform/surface.h"
#include "platform/window_surface.h"
#include "platform/windows.h"
#include "tests/ui_window/plain_window.h"
#include "tests/ui_window/png_fixture.h"
#include "tests/ui_window/skin_folder_fixture.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/window.h"

namespace ui {
namespace {

using GlobalResourcesTest = SkinFolderFixture;

TEST_F(GlobalResourcesTest, SetResourcePathEndsWithOneSeparator) {
  const std::pair<const wchar_t*, const wchar_t*> cases[] = {
      {L"x/", L"x/"}, {L"x\\", L"x\\"}, {L"x", L"x\\"}, {L"", L""}};
  // A trailing separator of either kind is kept as it is; only a path without one gets a
  // backslash.
  for (const auto& [input, expected] : cases) {
    GlobalResources::SetResourcePath(input);
    EXPECT_EQ(GlobalResources::GetResourcePath(), expected) << input;
  }
  // Start replaces whatever path the loop left behind with the default theme folder.
  Start();
  EXPECT_EQ(GlobalResources::GetResourcePath(), L"resources\\themes\\default\\");
}

TEST_F(GlobalResourcesTest, StartupRegistersTheTooltipClassTheWindowsUse) {
  Start();
  // The tooltip class belongs to the common controls, so this lookup by name succeeds only once
  // something has registered it.
  WNDCLASSEXW tooltipClass{};
  EXPECT_TRUE(GetClassInfoExW(nullptr, TOOLTIPS_CLASSW, &tooltipClass));
}

TEST_F(GlobalResourcesTest, NumbersFontsWithoutIdsAndKeepsTheFirstOfAnId) {
  Start();
  // An automatic id is the number of fonts already stored, so the test needs an empty store,
  // whatever Start loaded. With "named" present the next font gets "1" and the one after it "2".
  GlobalResources::RemoveAllFonts();
  ASSERT_NE(GlobalResources::AddFont(L"named", L"Arial", 12, false, false, false, false), nullptr);
  ASSERT_NE(GlobalResources::AddFont(L"", L"Arial", 13, false, false, false, false), nullptr);
  ASSERT_NE(GlobalResources::AddFont(L"", L"Arial", 14, false, false, false, false), nullptr);
  EXPECT_EQ(GlobalResources::GetFont(L"1")->size, 13);  // counting the entry already present
  EXPECT_EQ(GlobalResources::GetFont(L"2")->size, 14);

  HFONT first = GlobalResources::AddFont(L"dup", L"Arial", 15, false, false, false, false);
  // Face, size and weight all differ from the first call, yet the first handle comes back. Of the
  // new arguments only the last one, the default flag, has an effect.
  HFONT second = GlobalResources::AddFont(L"dup", L"Verdana", 30, true, false, false, true);
  EXPECT_EQ(second, first);  // the id keeps its first font ...
  EXPECT_EQ(GlobalResources::GetFont(L"dup")->size, 15);
  EXPECT_EQ(GlobalResources::GetDefaultFontId(), L"dup");  // ... and still becomes the default
  EXPECT_EQ(GlobalResources::GetFont(L"")->size, 15);
  EXPECT_EQ(GlobalResources::GetFont(L"absent"), nullptr);

  // The default id survives the removal of the fonts. A lookup of the default then names an entry
  // that no longer exists, and gives null instead of some other font.
  GlobalResources::RemoveAllFonts();
  EXPECT_EQ(GlobalResources::GetFont(L""), nullptr);
  EXPECT_EQ(GlobalResources::GetDefaultFontId(), L"dup");
}

TEST_F(GlobalResourcesTest, ResolvesTheFaceAliases) {
  GlobalResources::SetAliasFaces(FontStore::kSystem, {L"Face N", L"Face B", L"Face I"});
  GlobalResources::SetAliasFaces(FontStore::kButton, {L"", L"", L""});  // none configured
  Start();
  // The alias faces are listed as normal, bold, italic. Bold wins when both flags are set, so
  // "system" with both gives Face B. An alias with no faces configured falls back to a fixed face,
  // and a name that is no alias is used unchanged.
  struct Case {
    const wchar_t* face;
    bool bold;
    bool italic;
    const wchar_t* used;
  } cases[] = {
      {L"system", false, false, L"Face N"},   {L"system", true, false, L"Face B"},
      {L"system", false, true, L"Face I"},    {L"system", true, true, L"Face B"},
      {L"button", false, false, L"微软雅黑"}, {L"button", true, true, L"微软雅黑"},
      {L"System", false, false, L"System"},  // the aliases are case-sensitive
      {L"Verdana", true, false, L"Verdana"},
  };
  int serial = 0;
  for (const Case& c : cases) {
    // Every case needs an id of its own, because a repeated id would return the font of an earlier
    // case.
    const std::wstring id = L"alias" + std::to_wstring(serial++);
    ASSERT_NE(GlobalResources::AddFont(id, c.face, 12, c.bold, false, c.italic, false), nullptr);
    const FontEntry* entry = GlobalResources::GetFont(id);
    EXPECT_EQ(entry->faceName, c.used) << c.face << c.bold << c.italic;
    LOGFONTW logFont{};
    // Reading the LOGFONT back from the handle checks the GDI font itself, not just what the entry
    // says about it.
    ASSERT_EQ(GetObjectW(entry->handle, sizeof(logFont), &logFont), int{sizeof(logFont)});
    EXPECT_EQ(std::wstring(logFont.lfFaceName), c.used);
    // The bold and italic flags still reach the font when the alias has already chosen a face for
    // that style.
    EXPECT_EQ(logFont.lfWeight >= FW_BOLD, c.bold);
    EXPECT_EQ(logFont.lfItalic != 0, c.italic);
  }
  // The alias faces are static and would otherwise carry over into later tests.
  GlobalResources::SetAliasFaces(FontStore::kSystem, {});
}

TEST_F(GlobalResourcesTest, ScalesFontSizesByTheDpi) {
  Start();
  // The order matters: an unaware DpiScale ignores ApplyDpi, and the size is scaled when the font
  // is added. 144 over 96 is 1.5, so 12 becomes 18.
  DpiScale::GetInstance().SetAware(true);
  DpiScale::GetInstance().ApplyDpi(144);
  ASSERT_NE(GlobalResources::AddFont(L"scaled", L"Arial", 12, false, false, false, false), nullptr);
  const FontEntry* entry = GlobalResources::GetFont(L"scaled");
  EXPECT_EQ(entry->size, 18);
  LOGFONTW logFont{};
  GetObjectW(entry->handle, sizeof(logFont), &logFont);
  // A negative lfHeight asks GDI for the character height, a positive one for the cell height,
  // which includes the internal leading.
  EXPECT_EQ(logFont.lfHeight, -18);
  ASSERT_NE(entry->gdiplusFont, nullptr);
  EXPECT_EQ(entry->gdiplusFont->GetSize(), 18.0f);
}

TEST_F(GlobalResourcesTest, SharesImagesWhileTheyAreHeld) {
  dir_.WriteFile("main/bg.png", SolidPng(3, 2, 0xFF0000FF));
  // This file exists but does not decode. It has to give null just as a missing file does.
  dir_.WriteFile("main/broken.png", "not an image");
  Start();

  std::shared_ptr<ImageInfo> first = GlobalResources::GetImage(L"main\\bg.png");
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->width, 3);
  EXPECT_EQ(first->height, 2);
  EXPECT_EQ(GlobalResources::GetImage(L"main/bg.png"), first);  // one entry for both spellings
  EXPECT_EQ(GlobalResources::GetImage(L"main//bg.png"), first);
  EXPECT_EQ(GlobalResources::GetCachedImage(L"main/bg.png"), first);

  // This was the last owner. The cache does not keep an image alive by itself, so the entry
  // vanishes here and the next GetImage has to decode the file again.
  first.reset();
  EXPECT_EQ(GlobalResources::GetCachedImage(L"main/bg.png"), nullptr);  // released: gone
  std::shared_ptr<ImageInfo> again = GlobalResources::GetImage(L"main/bg.png");
  ASSERT_NE(again, nullptr);
  EXPECT_EQ(GlobalResources::GetCachedImage(L"main\\bg.png"), again);

  EXPECT_EQ(GlobalResources::GetImage(L"main/broken.png"), nullptr);
  EXPECT_EQ(GlobalResources::GetImage(L"main/missing.png"), nullptr);
  // GetCachedImage only looks an image up and does not load it, so null here shows that the failed
  // load left no entry behind.
  EXPECT_EQ(GlobalResources::GetCachedImage(L"main/missing.png"), nullptr);
}

TEST_F(GlobalResourcesTest, DecodesImagesFromTheArchiveFirst) {
  // The disk copy is 5 pixels wide and the archived one 4, so the width shows which was decoded.
  dir_.WriteFile("resources/themes/default/public/icon.png", SolidPng(5, 5, 0xFF00FF00));
  dir_.WriteFile("resources/themes/default/public/disk_only.png", SolidPng(7, 1, 0xFF00FF00));
  OpenArchive({{"resources/themes/default/public/icon.png", SolidPng(4, 4, 0xFF00FF00)}});
  Start();
  std::shared_ptr<ImageInfo> archived =
      GlobalResources::GetImage(L"resources\\themes\\default\\main\\..\\public\\icon.png");
  ASSERT_NE(archived, nullptr);
  EXPECT_EQ(archived->width, 4);
  // The stored path is the normalized one: main\.. is folded away and the separators become
  // forward slashes, which is the spelling of the archive's entry names.
  EXPECT_EQ(archived->path, L"resources/themes/default/public/icon.png");
  std::shared_ptr<ImageInfo> disk =
      GlobalResources::GetImage(L"resources\\themes\\default\\public\\disk_only.png");
  ASSERT_NE(disk, nullptr);
  EXPECT_EQ(disk->width, 7);
}

TEST_F(GlobalResourcesTest, ReloadEmptiesTheImageCacheWithoutLosingANewerEntry) {
  dir_.WriteFile("bg.png", SolidPng(2, 2, 0xFF0000FF));
  Start();
  // old stays held across the reload. The empty cache afterwards is therefore the work of the
  // reload and not of a released image.
  std::shared_ptr<ImageInfo> old = GlobalResources::GetImage(L"bg.png");
  ASSERT_NE(old, nullptr);
  bool called = false;
  GlobalResources::ReloadLanguage(L"", [&] { called = true; });
  EXPECT_TRUE(called);
  EXPECT_EQ(GlobalResources::GetCachedImage(L"bg.png"), nullptr);
  std::shared_ptr<ImageInfo> fresh = GlobalResources::GetImage(L"bg.png");
  ASSERT_NE(fresh, nullptr);
  EXPECT_NE(fresh, old);
  // Both images were cached under bg.png. Letting the older one go must not remove an entry that
  // by now belongs to the newer one.
  old.reset();  // the older image goes; the newer entry stays
  EXPECT_EQ(GlobalResources::GetCachedImage(L"bg.png"), fresh);
}

TEST_F(GlobalResourcesTest, ReloadRepaintsOpenWindowsWithTheNewImages) {
  dir_.WriteFile("resources/themes/default/lang_bg.png", SolidPng(4, 4, 0xFF00FF00));  // green
  Start();
  PlainWindow window;
  ASSERT_TRUE(window.CreateAt(RECT{0, 0, 20, 20}));
  auto* root = new Control;
  root->SetAttribute(L"bkimage", L"lang_bg.png");
  ASSERT_TRUE(window.AttachRootControl(root));
  window.ShowWindow(true, false);
  // UpdateWindow paints before it returns, so the surface copied next already shows the image.
  UpdateWindow(window.GetHWND());
  platform::Surface surface;
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  ASSERT_EQ(surface.PixelAt(2, 2), 0xFF00FF00u);

  // The new language comes with another image under the same name.
  dir_.WriteFile("resources/themes/default/lang_bg.png", SolidPng(4, 4, 0xFF0000FF));  // red
  // This drops any pending paint. UpdateWindow does nothing for a window without an invalid area,
  // so the red pixel below can appear only if ReloadLanguage invalidated the window itself.
  window.Validate();
  GlobalResources::ReloadLanguage(L"", {});
  UpdateWindow(window.GetHWND());
  ASSERT_TRUE(platform::CopyWindowSurface(window.GetHWND(), &surface));
  // SolidPng takes its colour with red in the lowest byte, while the surface reports ARGB. The red
  // written as 0xFF0000FF is thus read back as 0xFFFF0000; opaque green is the same in both.
  EXPECT_EQ(surface.PixelAt(2, 2), 0xFFFF0000u);
}

TEST_F(GlobalResourcesTest, ReadsResourceFilesFromTheArchiveThenFromDisk) {
  dir_.WriteFile("resources/themes/default/both.txt", "disk both");
  dir_.WriteFile("resources/themes/default/disk.txt", "disk only");
  dir_.WriteFile("elsewhere/abs.txt", "absolute");
  dir_.WriteFile("resources/themes/default/folder/inside.txt", "inside");
  OpenArchive({{"resources/themes/default/both.txt", "archive both"},
               {"resources/themes/default/empty.txt", ""}});
  Start();
  // An absolute path is used as given and not joined to the theme folder. The
  // character-by-character widening below holds for ASCII paths.
  const std::string absolute = dir_.Sub("elsewhere/abs.txt");
  const struct {
    std::wstring path;
    bool found;
    std::string bytes;
  } cases[] = {
      {L"both.txt", true, "archive both"},
      {L"disk.txt", true, "disk only"},
      {L"sub\\..\\both.txt", true, "archive both"},
      {L"empty.txt", true, ""},
      {std::wstring(absolute.begin(), absolute.end()), true, "absolute"},
      {L"missing.txt", false, "unchanged"},
      {L"folder", false, "unchanged"},  // opens like a file, but reading it fails
  };
  for (const auto& c : cases) {
    // The buffer is filled anew for each case, so that a failed read can be seen to leave the
    // caller's string untouched.
    std::string bytes = "unchanged";
    EXPECT_EQ(GlobalResources::ReadResourceFile(c.path, bytes), c.found) << c.path;
    EXPECT_EQ(bytes, c.bytes) << c.path;
  }
}

TEST_F(GlobalResourcesTest, ReadsZipEntriesIntoMovableBlocks) {
  OpenArchive({{"resources/a.txt", "abc"}});
  Start();
  // The name is normalized before the lookup: resources\x\..\a.txt finds the entry
  // resources/a.txt, though no folder x exists.
  HGLOBAL block = GlobalResources::ReadZipEntryToMemory(L"resources\\x\\..\\a.txt");
  ASSERT_NE(block, nullptr);
  // The block holds exactly the 3 bytes of the entry with no terminator, so the string below is
  // built with an explicit length.
  EXPECT_EQ(GlobalSize(block), 3u);
  EXPECT_EQ(std::string(static_cast<const char*>(GlobalLock(block)), 3), "abc");
  GlobalUnlock(block);
  // The block belongs to the caller, who has to unlock and free it.
  GlobalFree(block);
  EXPECT_EQ(GlobalResources::ReadZipEntryToMemory(L"resources\\b.txt"), nullptr);
  // The same entry could be read a moment ago; after closing, the read fails with null.
  GlobalResources::CloseResourceZip();
  EXPECT_FALSE(GlobalResources::IsResourceZipOpen());
  EXPECT_EQ(GlobalResources::ReadZipEntryToMemory(L"resources\\a.txt"), nullptr);
}

// Runs `check` in a child process whose address space may grow by at most 256 MiB beyond its
// present size; the child's exit code (the value of `check`, 101 when it throws), or -1 when
// it did not end normally.
int RunWithBoundedMemory(const std::function<int()>& check) {
  // The limit is set in the child alone, since a lowered address space would otherwise hamper all
  // later tests. The child starts with a copy of the store, including the archive opened before.
  const pid_t child = fork();
  if (child == 0) {
    long pages = 0;
    // The first number in statm is the total program size in pages.
    std::ifstream("/proc/self/statm") >> pages;
    rlimit limit{};
    getrlimit(RLIMIT_AS, &limit);
    // RLIMIT_AS counts the whole address space, including what is mapped already, so the allowance
    // is added to the present size. 256 shifted left by 20 is 268435456 bytes.
    limit.rlim_cur = static_cast<rlim_t>(pages) * static_cast<rlim_t>(sysconf(_SC_PAGESIZE)) +
                     (rlim_t{256} << 20);
    if (setrlimit(RLIMIT_AS, &limit) != 0) _exit(100);
    // The child's exceptions must not reach the test framework it shares with the parent.
    try {
      // _exit ends the child without running exit handlers or static destructors and without
      // flushing output buffers copied from the parent.
      _exit(check());
    } catch (...) {
      _exit(101);
    }
  }
  int status = 0;
  if (waitpid(child, &status, 0) != child) return -1;
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

TEST_F(GlobalResourcesTest, EntryClaimingAHugeSizeFailsToReadAndTheDiskIsUsed) {
  dir_.WriteFile("resources/lang/en.ini", "STRING_HELLO = disk\n");
  dir_.WriteFile("resources/themes/default/channel.json", "disk channel");
  for (const std::string name :
       {"resources/lang/en.ini", "resources/themes/default/channel.json"}) {
    SCOPED_TRACE(name);
    // Each round writes damaged.zip anew, so the archive and state of the previous round have to
    // go first.
    GlobalResources::Shutdown();
    WriteArchive("damaged.zip",
                 {{name, "STRING_HELLO = archive\n"}, {"resources/fine.txt", "fine"}});
    // Nearly 4 GiB in both headers, which agree, as a damaged archive may claim.
    std::string zip = ZipFixture::ReadFile(dir_.Sub("damaged.zip"));
    // In the zip format the uncompressed size lies at offset 22 of a local header and at offset 24
    // of a directory record. 0xFFFFFF00 is 4294967040 bytes, far beyond what the child may
    // allocate, so a buffer of the claimed size cannot be had.
    ZipFixture::SetLe32(zip, ZipFixture::LocalHeader(zip) + 22, 0xFFFFFF00);
    ZipFixture::SetLe32(zip, ZipFixture::DirectoryRecord(zip) + 24, 0xFFFFFF00);
    ZipFixture::WriteFile(dir_.Sub("damaged.zip"), zip);
    OpenArchiveFile(L"damaged.zip");
    std::wstring entry(name.begin(), name.end());
    // The lookup below thus uses the Windows spelling, which has to match an entry stored with
    // forward slashes.
    std::replace(entry.begin(), entry.end(), L'/', L'\\');

    // Each failed check has its own exit code, apart from the ones of a crash or a sanitizer.
    const int failedCheck = RunWithBoundedMemory([&] {
      // Loading zero bytes empties the table, so text left by an earlier test cannot hide a wrong
      // result. The language has no disk fallback while an archive is open: en.ini on disk says
      // "disk", yet the text must stay empty in both rounds.
      LangStringTable::GetInstance().LoadFromMemory("", 0);
      Start(L"en");
      // The unreadable language entry leaves the table as it was.
      if (!LangStringTable::GetInstance().GetText(L"STRING_HELLO").empty()) return 11;
      std::string bytes;
      if (!GlobalResources::ReadResourceFile(L"channel.json", bytes) || bytes != "disk channel") {
        return 12;
      }
      // Unlike ReadResourceFile, this call reads from the archive only, so the copy on disk does
      // not help and the result is null.
      if (GlobalResources::ReadZipEntryToMemory(entry) != nullptr) return 13;
      // The rest of the archive stays readable.
      if (!GlobalResources::ReadResourceFile(L"..\\..\\fine.txt", bytes) || bytes != "fine") {
        return 14;
      }
      return 0;
    });
    EXPECT_EQ(failedCheck, 0);
  }
}

TEST_F(GlobalResourcesTest, LoadsGlobalXmlAndTheLanguageAndReloadsThem) {
  dir_.WriteFile("resources/themes/default/global.xml",
                 R"(<Global><TextColor name="accent" value="#ff111111"/>
                    <Class name="k" value="v"/><Font id="f" name="Arial" default="true"/></Global>)");
  dir_.WriteFile("resources/lang/en.ini", "STRING_HELLO = Hello\n");
  dir_.WriteFile("resources/lang/zh_CN.ini", "STRING_HELLO = 你好\n");
  Start(L"en");
  EXPECT_EQ(GlobalResources::GetTextColor(L"accent"), 0xFF111111u);
  EXPECT_EQ(GlobalResources::GetClass(L"k"), L"v");
  EXPECT_NE(GlobalResources::GetFont(L""), nullptr);
  EXPECT_EQ(GlobalResources::GetLanguage(), L"en");
  EXPECT_EQ(LangStringTable::GetInstance().GetText(L"STRING_HELLO"), L"Hello");

  // The new file has no class and no font, so whatever is still found after the reload would be
  // left over from the old one.
  dir_.WriteFile("resources/themes/default/global.xml",
                 R"(<Global><TextColor name="other" value="#ff222222"/></Global>)");
  // The language has to be chosen before the reload, which then reads zh_CN.ini along with the new
  // global.xml.
  GlobalResources::SetLanguage(L"zh_CN");
  GlobalResources::ReloadLanguage(L"", {});
  EXPECT_EQ(GlobalResources::GetTextColor(L"other"), 0xFF222222u);
  EXPECT_EQ(GlobalResources::GetClass(L"k"), L"");  // classes are rebuilt, not kept
  EXPECT_EQ(GlobalResources::GetFont(L"f"), nullptr);
  EXPECT_EQ(LangStringTable::GetInstance().GetText(L"STRING_HELLO"), L"你好");
}

TEST_F(GlobalResourcesTest, ReadsTheLanguageFromTheArchiveWhenOneIsOpen) {
  dir_.WriteFile("resources/lang/en.ini", "STRING_HELLO = disk\n");
  OpenArchive({{"resources/lang/en.ini", "STRING_HELLO = archive\n"}});
  Start(L"en");
  EXPECT_EQ(LangStringTable::GetInstance().GetText(L"STRING_HELLO"), L"archive");
  // A language missing from the archive leaves the table as it was.
  GlobalResources::SetLanguage(L"fr");
  GlobalResources::ReloadLanguage(L"", {});
  EXPECT_EQ(LangStringTable::GetInstance().GetText(L"STRING_HELLO"), L"archive");
}

// The parse cache lives as long as the process: each test below uses skin names of its own.
class SkinFileBoxTest : public GlobalResourcesTest {
 protected:
  // The store is already running when a test body begins, so skins are written after Start and
  // read on demand.
  void SetUp() override {
    GlobalResourcesTest::SetUp();
    Start();
  }
  void WriteSkin(const std::string& name, const std::string& xml) {
    dir_.WriteFile("resources/themes/default/" + name, xml);
  }
  // The names come in child order, so one comparison checks the number, the identity and the order
  // of the children.
  static std::vector<std::wstring> ChildNames(const Box& box) {
    std::vector<std::wstring> names;
    for (size_t i = 0; i < box.GetCount(); ++i) names.push_back(box.GetItemAt(i)->GetName());
    return names;
  }
};

TEST_F(SkinFileBoxTest, CachedBuildsReuseTheParsedFileAndGiveIndependentTrees) {
  WriteSkin("cache_row.xml",
            R"(<Window><HBox name="row"><Control name="a"/><Control name="b"/></HBox></Window>)");
  // The tree's root is the element inside Window, not Window itself. The caller owns the returned
  // box.
  std::unique_ptr<Box> first(GlobalResources::CreateBoxFromXmlCached(L"cache_row.xml", nullptr));
  ASSERT_NE(first, nullptr);
  EXPECT_EQ(first->GetName(), L"row");
  EXPECT_EQ(ChildNames(*first), (std::vector<std::wstring>{L"a", L"b"}));

  // The file changes on disk: the cached builds still show what was parsed first.
  WriteSkin("cache_row.xml", R"(<Window><HBox name="new"><Control name="c"/></HBox></Window>)");
  std::unique_ptr<Box> second(GlobalResources::CreateBoxFromXmlCached(L"cache_row.xml", nullptr));
  ASSERT_NE(second, nullptr);
  EXPECT_EQ(ChildNames(*second), (std::vector<std::wstring>{L"a", L"b"}));
  // Only the parsed file is shared. Each build makes controls of its own, so a rename in one tree
  // does not show in the other.
  EXPECT_NE(second->GetItemAt(0), first->GetItemAt(0));
  first->GetItemAt(0)->SetName(L"renamed");
  EXPECT_EQ(second->GetItemAt(0)->GetName(), L"a");

  Box filledFromCache;
  // The fill puts the root element's name and children onto the given box itself and does not nest
  // a new box inside it.
  EXPECT_TRUE(GlobalResources::FillBoxFromXmlCached(&filledFromCache, L"cache_row.xml", nullptr));
  EXPECT_EQ(filledFromCache.GetName(), L"row");
  EXPECT_EQ(ChildNames(filledFromCache), (std::vector<std::wstring>{L"a", L"b"}));

  // The uncached fill reads the file as it is now, and leaves the cache as it was.
  Box filledFresh;
  EXPECT_TRUE(GlobalResources::FillBoxFromXml(&filledFresh, L"cache_row.xml", nullptr));
  EXPECT_EQ(filledFresh.GetName(), L"new");
  EXPECT_EQ(ChildNames(filledFresh), (std::vector<std::wstring>{L"c"}));
  // Still "row": the uncached fill neither refreshed the cached parse nor replaced it.
  std::unique_ptr<Box> third(GlobalResources::CreateBoxFromXmlCached(L"cache_row.xml", nullptr));
  ASSERT_NE(third, nullptr);
  EXPECT_EQ(third->GetName(), L"row");
}

TEST_F(SkinFileBoxTest, FillsUseTheBoxsWindowAndTheCallback) {
  WriteSkin("fill_custom.xml", R"(<Window><Class name="fillclass" value="width=&quot;5&quot;"/>)"
                               R"(<Box name="host"><Custom name="made"/></Box></Window>)");
  // The callback supplies controls for tags such as Custom and returns null for the ones it does
  // not handle.
  const CreateControlCallback callback = [](const std::wstring& tag) -> Control* {
    return tag == L"Custom" ? new Control : nullptr;
  };
  using Fill = bool (*)(Box*, const std::wstring&, CreateControlCallback);
  // Both variants have to behave alike, so the same checks run through a function pointer.
  for (Fill fill : {&GlobalResources::FillBoxFromXml, &GlobalResources::FillBoxFromXmlCached}) {
    Window window;
    Box box;
    // The window has to be set before the fill: the new children take it over from the box, and
    // the skin's Class element is stored in that window. The box is declared after the window and
    // is therefore destroyed first.
    box.SetWindow(&window, nullptr, false);
    ASSERT_TRUE(fill(&box, L"fill_custom.xml", callback));
    EXPECT_EQ(box.GetName(), L"host");
    EXPECT_EQ(ChildNames(box), (std::vector<std::wstring>{L"made"}));
    EXPECT_EQ(box.GetItemAt(0)->GetWindow(), &window);
    EXPECT_NE(window.GetClassAttributes(L"fillclass"), L"");
  }
}

TEST_F(SkinFileBoxTest, FailedBuildsGiveNothingAndCacheNothing) {
  // The file does not exist yet. None of these failures may be remembered, or the build after the
  // file is written would fail too.
  EXPECT_EQ(GlobalResources::CreateBoxFromXmlCached(L"late.xml", nullptr), nullptr);
  Box box;
  EXPECT_FALSE(GlobalResources::FillBoxFromXmlCached(&box, L"late.xml", nullptr));
  EXPECT_FALSE(GlobalResources::FillBoxFromXml(&box, L"late.xml", nullptr));
  EXPECT_FALSE(GlobalResources::FillBoxFromXml(nullptr, L"late.xml", nullptr));
  EXPECT_EQ(box.GetCount(), 0u);
  WriteSkin("late.xml", R"(<Window><Box name="late"/></Window>)");
  std::unique_ptr<Box> built(GlobalResources::CreateBoxFromXmlCached(L"late.xml", nullptr));
  ASSERT_NE(built, nullptr);
  EXPECT_EQ(built->GetName(), L"late");

  // This file parses, but its root is a plain Control, which cannot be returned as a Box.
  WriteSkin("not_a_box.xml", R"(<Window><Control name="plain"/></Window>)");
  EXPECT_EQ(GlobalResources::CreateBoxFromXmlCached(L"not_a_box.xml", nullptr), nullptr);
}

}  // namespace
}  // namespace ui
