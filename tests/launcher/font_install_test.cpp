// The launcher's fonts installed into the user's font folder from the executable's resources
// (this test program carries four real font files as them), and removed again.
#include <fontconfig/fontconfig.h>

#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>

#include "app/font_installer.h"
#include "launcher/command_line.h"
#include "platform/registry.h"
#include "platform/windows.h"
#include "tests/launcher/selfupdate_fixture.h"
#include "ui/render/render_context_gdiplus.h"
#include "ui/window/global_resources.h"

namespace {

namespace fs = std::filesystem;

// The font files of the four resources, by file name.
const std::map<std::string, fs::path> kResourceFiles = {
    {"LomaN.ttf", "/usr/share/fonts/truetype/tlwg/Loma.ttf"},
    {"LomaB.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Bold.ttf"},
    {"SourceHanSansCNRegular.ttf", "/usr/share/fonts/truetype/tlwg/Loma-Oblique.ttf"},
    {"SourceHanSansCNBold.ttf", "/usr/share/fonts/truetype/tlwg/Loma-BoldOblique.ttf"},
};

// The registry value's text, or "(none)".
std::wstring FontValue(const wchar_t* name) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, KEY_READ, &key) != ERROR_SUCCESS) {
    return L"(none)";
  }
  wchar_t text[260] = {};
  // Leaves the last character of the zeroed buffer out of reach, so the text stays terminated even
  // if the value was stored without its terminator.
  DWORD size = sizeof(text) - sizeof(wchar_t);
  DWORD type = REG_NONE;
  const LSTATUS read =
      RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<LPBYTE>(text), &size);
  RegCloseKey(key);
  return read == ERROR_SUCCESS ? std::wstring(text) : L"(none)";
}

// Stores a string value as the setup of a test. The key is opened, not created, so it must already
// exist; a failed ASSERT leaves only this helper, and the calling test runs on.
void SetFontValue(const wchar_t* name, const std::wstring& text) {
  HKEY key = nullptr;
  ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, KEY_SET_VALUE, &key),
            ERROR_SUCCESS);
  // The size is in bytes and includes the terminator: "Other.ttf" has 9 characters, so 10 *
  // sizeof(wchar_t) bytes are stored.
  RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                 static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t)));
  RegCloseKey(key);
}

// The files that fontconfig serves to this process beside the system's fonts.
std::set<std::string> ApplicationFontFiles() {
  std::set<std::string> files;
  // The application set holds the fonts added by this process, and it may be null when there are
  // none. Fontconfig owns the set and the strings in it, so nothing is freed here and each name is
  // copied.
  FcFontSet* set = FcConfigGetFonts(nullptr, FcSetApplication);
  for (int i = 0; set != nullptr && i < set->nfont; ++i) {
    FcChar8* file = nullptr;
    if (FcPatternGetString(set->fonts[i], FC_FILE, 0, &file) == FcResultMatch) {
      files.insert(reinterpret_cast<const char*>(file));
    }
  }
  return files;
}

// Runs each test inside its own launcher folder. The working folder, command line, anti-aliasing
// flag and alias faces belong to the whole process, so SetUp resets them and a test does not see
// what an earlier one left.
class FontInstallTest : public SelfUpdateFixture {
 protected:
  void SetUp() override {
    SelfUpdateFixture::SetUp();
    fs::create_directories(Launcher());
    // Kept for TearDown, which must leave the launcher folder before the temporary folder around
    // it is removed.
    before_ = fs::current_path();
    fs::current_path(Launcher());
    CommandLine::SetCurrent(CommandLine());
    // Starts switched off, so a test that finds anti-aliasing on knows that InstallFonts did it.
    ui::RenderContext_GdiPlus::SetTextAntiAlias(false);
    ui::GlobalResources::SetAliasFaces(ui::FontStore::kSystem, {});
    ui::GlobalResources::SetAliasFaces(ui::FontStore::kButton, {});
  }
  void TearDown() override {
    ui::GlobalResources::Shutdown();
    fs::current_path(before_);
  }

  // The face that the framework, started after the installation, uses for a skin font of
  // `face` in the given style.
  static std::wstring FaceUsedFor(const wchar_t* face, bool bold, bool italic) {
    // A new id per call ("font0", "font1" and so on), counted across tests, so a lookup cannot
    // return the font of an earlier call.
    static int serial = 0;
    const std::wstring id = L"font" + std::to_wstring(serial++);
    if (ui::GlobalResources::AddFont(id, face, 12, bold, false, italic, false) == nullptr) {
      return L"(none)";
    }
    return ui::GlobalResources::GetFont(id)->faceName;
  }

  fs::path Launcher() const { return user_.path() / "launcher"; }

  fs::path before_;
};

// On a first start each table row must end up in three places: the file in the font folder, its
// registry value, and the fonts that fontconfig serves to this process.
TEST_F(FontInstallTest, MissingFontsAreWrittenRegisteredAndServedToThisProcess) {
  ASSERT_TRUE(InstallFonts());
  for (const FontTableRow& row : kFontTable) {
    const std::string file = fs::path(row.fileName).string();
    SCOPED_TRACE(file);
    EXPECT_EQ(Read(Fonts() / file), Read(kResourceFiles.at(file)));
    EXPECT_EQ(FontValue(row.registryValueName), row.fileName);
    EXPECT_EQ(ApplicationFontFiles().count((Fonts() / file).string()), 1u);
  }
  // The loop compares against the installer's own table; this row is spelled out so that a wrong
  // table entry is noticed too.
  EXPECT_EQ(FontValue(L"Loma Bold (TrueType)"), L"LomaB.ttf");
  EXPECT_TRUE(ui::RenderContext_GdiPlus::IsTextAntiAlias());
}

TEST_F(FontInstallTest, SkinFaceAliasesResolveToTheInstalledFaces) {
  ASSERT_TRUE(InstallFonts());
  // The framework starts after the installation, so it picks up the alias faces that InstallFonts
  // has set.
  ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
  const std::wstring regular = L"\u601d\u6e90\u9ed1\u4f53 CN Regular";
  const std::wstring bold = L"\u601d\u6e90\u9ed1\u4f53 CN Bold";
  for (const wchar_t* alias : {L"system", L"button"}) {
    SCOPED_TRACE(fs::path(alias).string());
    // Only the bold flag chooses the face: bold gives the Bold face, while italic alone stays with
    // Regular.
    EXPECT_EQ(FaceUsedFor(alias, false, false), regular);
    EXPECT_EQ(FaceUsedFor(alias, true, false), bold);
    EXPECT_EQ(FaceUsedFor(alias, false, true), regular);
  }
  EXPECT_EQ(FaceUsedFor(L"Loma", false, false), L"Loma");  // a real face name stays
}

// Begins with every font present and registered, then breaks one row in its value and another in
// its file. Each must be repaired without touching the healthy half.
TEST_F(FontInstallTest, PresentFontsAreKeptAndAStaleValueIsCorrected) {
  for (const FontTableRow& row : kFontTable) {
    Write(Fonts() / fs::path(row.fileName), "updated font");
    SetFontValue(row.registryValueName, row.fileName);
  }
  // LomaN now has its file but a wrong value, and LomaB below has the right value but no file.
  SetFontValue(L"Loma (TrueType)", L"Other.ttf");
  fs::remove(Fonts() / "LomaB.ttf");

  ASSERT_TRUE(InstallFonts());
  EXPECT_EQ(FontValue(L"Loma (TrueType)"), L"LomaN.ttf");
  // Correcting the value must not write the resource over a font that an update has placed.
  EXPECT_EQ(Read(Fonts() / "LomaN.ttf"), "updated font");
  EXPECT_EQ(Read(Fonts() / "LomaB.ttf"), Read(kResourceFiles.at("LomaB.ttf")));
}

// A plain file at the font folder's path keeps any font from being written below it. The first row
// then fails, so its registry value must not appear, and anti-aliasing stays as SetUp left it.
TEST_F(FontInstallTest, UnwritableFontFolderFailsAtTheFirstRowAndLeavesAntiAliasingOff) {
  Write(Fonts(), "a file where the folder should be");
  EXPECT_FALSE(InstallFonts());
  EXPECT_EQ(FontValue(L"Loma (TrueType)"), L"(none)");
  EXPECT_FALSE(ui::RenderContext_GdiPlus::IsTextAntiAlias());
  // The aliases keep their faces: none configured, so the framework's fallback face.
  ui::GlobalResources::Startup(L"resources\\", L"themes\\default", L"en");
  EXPECT_EQ(FaceUsedFor(L"system", false, false), L"\u5fae\u8f6f\u96c5\u9ed1");
  EXPECT_EQ(FaceUsedFor(L"button", true, false), L"\u5fae\u8f6f\u96c5\u9ed1");
}

// A font waiting in the update folder wins over the one in the resources. It lands in both the
// font folder and the launcher folder, and its list is gone afterwards.
TEST_F(FontInstallTest, PendingFontUpdateIsAppliedAtStart) {
  Write(Launcher() / "update" / "LomaB.ttf", "delivered font");
  Write(Launcher() / "update" / "font_update.txt", "[\"LomaB.ttf\"]");
  ASSERT_TRUE(InstallFonts());
  EXPECT_EQ(Read(Fonts() / "LomaB.ttf"), "delivered font");
  EXPECT_EQ(Read(Launcher() / "LomaB.ttf"), "delivered font");
  EXPECT_FALSE(fs::exists(Launcher() / "update" / "font_update.txt"));
}

// The option is the fourth argument, after the language. With none given anti-aliasing is on; a
// given option must match "taa" or "text_anti_alias" exactly, so "TAA" and "taa " with its
// trailing blank turn it off.
TEST_F(FontInstallTest, TextRenderingOptionDecidesAntiAliasing) {
  struct Case {
    std::vector<std::wstring> args;
    bool antiAlias;
  };
  const Case cases[] = {
      {{L"launcher.exe"}, true},
      {{L"launcher.exe", L"set_language", L"en"}, true},
      {{L"launcher.exe", L"set_language", L"en", L"taa"}, true},
      {{L"launcher.exe", L"set_language", L"en", L"text_anti_alias"}, true},
      {{L"launcher.exe", L"set_language", L"en", L"TAA"}, false},
      {{L"launcher.exe", L"set_language", L"en", L"taa "}, false},
      {{L"launcher.exe", L"set_language", L"en", L"off"}, false},
  };
  for (const Case& c : cases) {
    // Only cases with four arguments have an args[3] to name in the trace.
    SCOPED_TRACE(c.args.size() == 4 ? fs::path(c.args[3]).string() : "no option");
    CommandLine::SetCurrent(CommandLine::Parse(c.args));
    // Starts from the opposite of the expected result, so InstallFonts must set the flag in both
    // directions; leaving it alone would fail.
    ui::RenderContext_GdiPlus::SetTextAntiAlias(!c.antiAlias);
    ASSERT_TRUE(InstallFonts());
    EXPECT_EQ(ui::RenderContext_GdiPlus::IsTextAntiAlias(), c.antiAlias);
  }
}

// Removal must clear both the files and the registry values, and a later InstallFonts must be able
// to start over from nothing.
TEST_F(FontInstallTest, RemoveFontsTakesValuesAndFilesAwayAndReportsWhatStays) {
  ASSERT_TRUE(InstallFonts());
  // A file that is already gone must not count as a failure, and its registry value must still be
  // removed.
  fs::remove(Fonts() / "LomaB.ttf");
  std::map<std::wstring, std::error_code> failures;
  RemoveFonts(failures);
  EXPECT_TRUE(failures.empty());
  for (const FontTableRow& row : kFontTable) {
    EXPECT_FALSE(fs::exists(Fonts() / fs::path(row.fileName))) << fs::path(row.fileName);
    EXPECT_EQ(FontValue(row.registryValueName), L"(none)");
  }
  // The next start puts them back from the resources.
  ASSERT_TRUE(InstallFonts());
  EXPECT_EQ(Read(Fonts() / "LomaB.ttf"), Read(kResourceFiles.at("LomaB.ttf")));
}

}  // namespace
