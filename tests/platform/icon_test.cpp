// Icons of the executable (LoadImageW over the icon file reader), and the icons that a window
// and a tray icon hand to the display. The embedded fixture icon 107 holds three one-colour
// images: 16 red, 32 green and 64 blue (see resources.cmake).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/image/icon_file.h"
#include "platform/user/icon_table.h"
#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

// Loads the fixture icon at several sizes and checks which of its images is drawn, what a failed
// load reports, and how the pixels reach windows and the tray. An icon handle acts as a key: the
// icon table turns it into a surface, and the window and tray tests expect the headless backend to
// hold that same surface. The directory reader is also tested alone, on the raw resource bytes and
// on damaged copies of them. The window and tray tests need an active headless backend.
constexpr uint32_t kRed = 0xFFDC1E1E;
constexpr uint32_t kGreen = 0xFF1EC83C;
constexpr uint32_t kBlue = 0xFF2850E6;

// Shared loading is the default because a load without LR_SHARED is refused. The result is null
// when the load fails, and the reason is then in GetLastError.
HICON Load(WORD id, int cx, int cy, UINT type = IMAGE_ICON, UINT flags = LR_SHARED) {
  return static_cast<HICON>(LoadImageW(nullptr, MAKEINTRESOURCEW(id), type, cx, cy, flags));
}

std::shared_ptr<const platform::Surface> Pixels(HICON icon) {
  return platform::IconTable::GetInstance().Pixels(icon);
}

platform::HeadlessBackend& Backend() { return *platform::HeadlessBackend::Active(); }

LRESULT SetIcon(HWND hwnd, WPARAM kind, HICON icon) {
  return SendMessageW(hwnd, WM_SETICON, kind, reinterpret_cast<LPARAM>(icon));
}

HICON GetIcon(HWND hwnd, WPARAM kind) {
  return reinterpret_cast<HICON>(SendMessageW(hwnd, WM_GETICON, kind, 0));
}

// The bytes of the fixture icon file.
std::string FixtureIconFile() {
  // The type is the string "ICON", not the predefined RT_ICON, so the resource holds a whole icon
  // file with its directory.
  const HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(107), L"ICON");
  if (!found) return {};
  // The length is passed explicitly because the file contains zero bytes that would end a C string
  // early. The copy also gives the tests bytes they can change.
  return std::string(static_cast<const char*>(LockResource(LoadResource(nullptr, found))),
                     SizeofResource(nullptr, found));
}

TEST(Icons, EachSizeIsDrawnFromTheImageThatFitsItBest) {
  struct Case {
    int cx;
    int cy;
    uint32_t colour;
  };
  // An image fits when it is at least as wide and as high as the size asked for, and the smallest
  // such image wins. For 20x40 the 32 image is wide enough but 32 < 40, so the 64 image is used.
  const Case cases[] = {
      {16, 16, kRed},    {32, 32, kGreen},
      {64, 64, kBlue},   {24, 24, kGreen},  // drawn smaller from the next larger image
      {20, 40, kBlue},                      // only the largest covers the height
      {100, 100, kBlue},                    // larger than every image: the largest, drawn larger
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::to_string(c.cx) + "x" + std::to_string(c.cy));
    const HICON icon = Load(107, c.cx, c.cy);
    ASSERT_NE(icon, nullptr);
    const auto pixels = Pixels(icon);
    ASSERT_NE(pixels, nullptr);
    EXPECT_EQ(pixels->width(), c.cx);
    EXPECT_EQ(pixels->height(), c.cy);
    // Each image has a single colour, so the centre pixel tells which one was chosen even after
    // scaling.
    EXPECT_EQ(pixels->PixelAt(c.cx / 2, c.cy / 2), c.colour);
  }
}

TEST(Icons, ASharedLoadGivesOneHandlePerResourceAndSize) {
  const HICON icon = Load(107, 32, 32);
  ASSERT_NE(icon, nullptr);
  EXPECT_EQ(Load(107, 32, 32), icon);
  // The executable's own module handle and the string "#107" name the same resource as a null
  // module and the number 107, so both spellings must lead to one shared handle.
  EXPECT_EQ(LoadImageW(GetModuleHandleW(nullptr), L"#107", IMAGE_ICON, 32, 32, LR_SHARED), icon);
  EXPECT_NE(Load(107, 16, 16), icon);
  // Only the height differs from the first load, which shows that both sides count when a shared
  // icon is looked up.
  EXPECT_NE(Load(107, 32, 16), icon);
}

TEST(Icons, NoIconForAMissingOrBadResourceOrALoadThatIsNotOffered) {
  EXPECT_EQ(Load(108, 32, 32), nullptr);
  // The error code has to be read before the next load, which may replace it.
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_NAME_NOT_FOUND));
  EXPECT_EQ(Load(109, 32, 32), nullptr);  // an ICON resource that is no icon file
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_RESOURCE_DATA_NOT_FOUND));
  EXPECT_EQ(Load(109, 32, 32), nullptr);  // a failed load is not kept as an icon
  EXPECT_EQ(Load(107, 32, 32, IMAGE_ICON, 0), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_NOT_SUPPORTED));
  EXPECT_EQ(Load(107, 32, 32, 0), nullptr);  // a bitmap
  EXPECT_EQ(Load(107, 0, 32), nullptr);
  EXPECT_EQ(GetLastError(), static_cast<DWORD>(ERROR_INVALID_PARAMETER));
  // Only the table's own handles have pixels: a cursor has none.
  EXPECT_EQ(Pixels(LoadCursorW(nullptr, IDC_ARROW)), nullptr);
  EXPECT_EQ(Pixels(nullptr), nullptr);
}

TEST(IconFile, ReadsTheDirectoryAndRefusesWhatLiesOutsideTheData) {
  const std::string file = FixtureIconFile();
  ASSERT_FALSE(file.empty());
  // Besides returning the result, the helper checks that an error text is present exactly when
  // reading fails.
  auto read = [](const std::string& bytes, std::vector<platform::image::IconFile::Entry>* out) {
    std::string error;
    const bool ok = platform::image::IconFile::Read(reinterpret_cast<const uint8_t*>(bytes.data()),
                                                    bytes.size(), out, &error);
    EXPECT_EQ(ok, error.empty()) << error;
    return ok;
  };
  std::vector<platform::image::IconFile::Entry> entries;
  ASSERT_TRUE(read(file, &entries));
  ASSERT_EQ(entries.size(), 3u);
  for (size_t i = 0; i < entries.size(); ++i) {
    // The images are listed smallest first: 16 << 0 is 16, 16 << 1 is 32 and 16 << 2 is 64.
    const int side = 16 << i;
    EXPECT_EQ(entries[i].width, side);
    EXPECT_EQ(entries[i].height, side);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(entries[i].data), 4), "\x89PNG");
  }
  std::string wide = file;
  // The directory has a 6-byte header and then 16 bytes per image, so 6 + 2 * 16 = 38 is the first
  // byte, the width, of the third entry.
  wide[6 + 2 * 16] = '\0';  // a width byte of 0 stands for 256
  ASSERT_TRUE(read(wide, &entries));
  EXPECT_EQ(entries[2].width, 256);

  // Each call changes one byte in a fresh copy, so a damaged case has a single defect and cannot
  // affect the next.
  auto with = [&](size_t at, char byte) {
    std::string bytes = file;
    bytes[at] = byte;
    return bytes;
  };
  // Byte 2 is the file type (1 icon, 2 cursor) and byte 4 the low byte of the image count. The cut
  // directory keeps 38 of the 54 bytes that three entries need. Bytes 11 and 15 of an entry are
  // the top bytes of its little-endian length and offset, so 0x7F there makes either value more
  // than two billion.
  const std::pair<const char*, std::string> damaged[] = {
      {"empty", ""},
      {"a cursor file", with(2, 2)},
      {"no entries", with(4, 0)},
      {"directory cut short", file.substr(0, 6 + 16 * 2)},
      {"last image cut short", file.substr(0, file.size() - 1)},
      {"image offset past the end", with(6 + 15, '\x7f')},
      {"image length past the end", with(6 + 11, '\x7f')},
  };
  for (const auto& [what, bytes] : damaged) {
    SCOPED_TRACE(what);
    // A leftover entry is put in first, so that the empty list afterwards proves a failed read
    // clears its output.
    entries.assign(1, {});
    EXPECT_FALSE(read(bytes, &entries));
    EXPECT_TRUE(entries.empty());
  }
}

TEST(WindowIcons, SetIconKeepsEachKindAnswersThePreviousAndShowsTopLevelOnes) {
  const HICON big = Load(107, 32, 32);
  const HICON small = Load(107, 16, 16);
  const HICON larger = Load(107, 64, 64);
  ASSERT_TRUE(big && small && larger);
  const HWND hwnd = platform_test::CreateRecordingWindow();
  EXPECT_EQ(GetIcon(hwnd, ICON_BIG), nullptr);
  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, big), 0);
  EXPECT_EQ(SetIcon(hwnd, ICON_SMALL, small), 0);
  EXPECT_EQ(GetIcon(hwnd, ICON_BIG), big);
  EXPECT_EQ(GetIcon(hwnd, ICON_SMALL), small);
  // The comparison is between pointers: the display must hold the very surface the table keeps,
  // not an equal copy.
  EXPECT_EQ(Backend().Icons(hwnd).big, Pixels(big));
  EXPECT_EQ(Backend().Icons(hwnd).small, Pixels(small));

  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, larger), reinterpret_cast<LRESULT>(big));
  EXPECT_EQ(Backend().Icons(hwnd).big, Pixels(larger));
  EXPECT_EQ(SetIcon(hwnd, ICON_BIG, nullptr), reinterpret_cast<LRESULT>(larger));
  EXPECT_EQ(Backend().Icons(hwnd).big, nullptr);
  EXPECT_EQ(Backend().Icons(hwnd).small, Pixels(small));
  // Neither kind: nothing changes.
  EXPECT_EQ(SetIcon(hwnd, 5, big), 0);
  EXPECT_EQ(GetIcon(hwnd, 5), nullptr);
  // The big icon was removed above, so a non-null answer here would mean that kind 5 had been
  // stored as the big one.
  EXPECT_EQ(GetIcon(hwnd, ICON_BIG), nullptr);

  // A child keeps its icons, but the display has no window to show them on.
  const HWND child = platform_test::CreateRecordingWindow(WS_CHILD | WS_VISIBLE, hwnd);
  EXPECT_EQ(SetIcon(child, ICON_BIG, big), 0);
  EXPECT_EQ(GetIcon(child, ICON_BIG), big);
  EXPECT_EQ(Backend().Icons(child).big, nullptr);

  DestroyWindow(hwnd);
  // The small icon was still set before the window was destroyed, so null here shows that the
  // display dropped it.
  EXPECT_EQ(Backend().Icons(hwnd).small, nullptr);
}

TEST(TrayIcons, TheIconCarriesThePixelsOfItsHandleWhenFlagged) {
  const HWND owner = platform_test::CreateRecordingWindow();
  const HICON icon = Load(107, 32, 32);
  ASSERT_NE(icon, nullptr);
  struct Case {
    UINT flags;
    HICON icon;
    std::shared_ptr<const platform::Surface> shown;
  };
  const Case cases[] = {
      {NIF_MESSAGE | NIF_ICON, icon, Pixels(icon)},
      {NIF_MESSAGE, icon, nullptr},  // the flag decides, not the field
      {NIF_MESSAGE | NIF_ICON, LoadCursorW(nullptr, IDC_ARROW), nullptr},
  };
  for (const auto& c : cases) {
    NOTIFYICONDATAW data{};
    data.cbSize = sizeof(data);
    data.hWnd = owner;
    data.uFlags = c.flags;
    data.uCallbackMessage = 2025;
    data.hIcon = c.icon;
    ASSERT_TRUE(Shell_NotifyIconW(NIM_ADD, &data));
    const auto icons = Backend().desktop().trayIcons();
    // Exactly one icon is expected because each case deletes its own before the next one adds
    // another under the same window and the same zero id.
    ASSERT_EQ(icons.size(), 1u);
    EXPECT_EQ(icons[0].icon, c.shown);
    EXPECT_TRUE(Shell_NotifyIconW(NIM_DELETE, &data));
  }
  DestroyWindow(owner);
}

}  // namespace
