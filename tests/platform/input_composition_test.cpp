// Input-method compositions as a window sees them: the reports of the back end's input method
// (driven here as the headless display's double) arrive as the composition messages, and the
// input method manager answers from the composition while they are handled.
#include "platform/user/input_composition.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/backend/headless/headless_backend.h"
#include "platform/windows.h"
#include "tests/platform/test_window.h"

namespace {

using platform::InputComposition;
using platform_test::CreateRecordingWindow;
using platform_test::PumpPending;

// What the window read through the input method manager while handling a message.
struct Handled {
  // One entry is added per message of interest, in the order the window handles them, so a test
  // can compare both the sequence and the details of a single step by index.
  UINT msg;
  WPARAM wParam;
  LPARAM lParam;
  std::wstring text;  // the string named by lParam's GCS_RESULTSTR or GCS_COMPSTR
  LONG cursor;
};
// It lives outside the fixture because ReadComposition is a plain function with no access to the
// test object. SetUp empties it for each test.
std::vector<Handled> handled;  // test thread only

// Asks twice: first with no buffer for the length in bytes, then with a buffer of that size. A
// zero length and a negative error code both give an empty string, so callers cannot tell them
// apart. The byte count is divided by sizeof(wchar_t), as the size of a character differs between
// platforms.
std::wstring ReadString(HIMC context, DWORD index) {
  const LONG bytes = ImmGetCompositionStringW(context, index, nullptr, 0);
  std::wstring text(bytes > 0 ? static_cast<size_t>(bytes) / sizeof(wchar_t) : 0, L'\0');
  if (!text.empty()) ImmGetCompositionStringW(context, index, text.data(), bytes);
  return text;
}

// Takes the snapshot inside the message handler, because the strings are read from the
// composition's state at that moment and cannot be recovered from the message later. Messages
// other than the four listed leave no entry.
LRESULT ReadComposition(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam, bool*) {
  if (msg != WM_IME_STARTCOMPOSITION && msg != WM_IME_COMPOSITION && msg != WM_IME_ENDCOMPOSITION &&
      msg != WM_CHAR) {
    return 0;
  }
  Handled entry{msg, wParam, lParam, {}, 0};
  if (msg == WM_IME_COMPOSITION) {
    const HIMC context = ImmGetContext(hwnd);
    // The result string wins when lParam carries both flags. The cursor is read in either case, so
    // its value only tells something for a composition string.
    entry.text = ReadString(context, (lParam & GCS_RESULTSTR) ? GCS_RESULTSTR : GCS_COMPSTR);
    entry.cursor = ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0);
    ImmReleaseContext(hwnd, context);
  }
  handled.push_back(entry);
  return 0;
}

class InputCompositionTest : public ::testing::Test {
 protected:
  // The handler is set before the window exists, so nothing sent during creation is missed; the
  // log is emptied first so that entries of an earlier test do not count.
  void SetUp() override {
    handled.clear();
    platform_test::SetHandler(&ReadComposition);
    hwnd_ = CreateRecordingWindow(WS_POPUP);
    ASSERT_NE(hwnd_, nullptr);
  }
  void TearDown() override {
    platform_test::SetHandler(nullptr);
    DestroyWindow(hwnd_);
  }

  // Reduces the log to message numbers, so that a whole sequence can be compared in one
  // expectation.
  std::vector<UINT> HandledMessages() const {
    std::vector<UINT> messages;
    for (const auto& entry : handled) messages.push_back(entry.msg);
    return messages;
  }

  // The one shared instance, not a fresh object per test: a composition left open would outlast
  // the test body, which is why tests close theirs with End.
  InputComposition& composition_ = InputComposition::GetInstance();
  HWND hwnd_ = nullptr;
};

TEST_F(InputCompositionTest, ACompositionArrivesAsTheMessagesAnEditControlExpects) {
  composition_.Start(hwnd_);
  composition_.Change(hwnd_, L"ni", 2);
  PumpPending();  // the window reads each string while it handles the change
  composition_.Change(hwnd_, L"\u4f60", 1);
  PumpPending();
  composition_.Commit(hwnd_, L"\u4f60\u597d");
  composition_.End(hwnd_);
  PumpPending();

  // The single Commit of two characters accounts for four entries' worth of checks: one
  // WM_IME_COMPOSITION with the whole result, then one WM_CHAR for each character. The end message
  // comes last, after the typed text.
  const std::vector<UINT> expected = {WM_IME_STARTCOMPOSITION,
                                      WM_IME_COMPOSITION,
                                      WM_IME_COMPOSITION,
                                      WM_IME_COMPOSITION,
                                      WM_CHAR,
                                      WM_CHAR,
                                      WM_IME_ENDCOMPOSITION};
  ASSERT_EQ(HandledMessages(), expected);
  EXPECT_EQ(handled[1].lParam, GCS_COMPSTR | GCS_CURSORPOS);
  EXPECT_EQ(handled[1].text, L"ni");
  EXPECT_EQ(handled[1].cursor, 2);
  // For a change, wParam carries a character of the string: with "ni" and the cursor at 2 it is
  // the final 'i'.
  EXPECT_EQ(handled[1].wParam, static_cast<WPARAM>(L'i'));
  EXPECT_EQ(handled[2].text, L"\u4f60");
  EXPECT_EQ(handled[3].lParam, GCS_RESULTSTR);
  EXPECT_EQ(handled[3].text, L"\u4f60\u597d");
  EXPECT_EQ(handled[4].wParam, static_cast<WPARAM>(0x4f60));
  EXPECT_EQ(handled[5].wParam, static_cast<WPARAM>(0x597d));
  EXPECT_FALSE(composition_.Composing(hwnd_));
  EXPECT_EQ(ReadString(ImmGetContext(hwnd_), GCS_COMPSTR), L"");  // nothing left composing
}

TEST_F(InputCompositionTest, OpeningAndClosingFollowWhatTheInputMethodDid) {
  struct Case {
    const char* name;
    void (*script)(InputComposition&, HWND);
    std::vector<UINT> messages;
  };
  const Case cases[] = {
      {"text committed outside a composition is typed text",
       [](InputComposition& c, HWND h) { c.Commit(h, L"ab"); },
       {WM_CHAR, WM_CHAR}},
      {"a change opens the composition it belongs to",
       [](InputComposition& c, HWND h) { c.Change(h, L"k", 1); },
       {WM_IME_STARTCOMPOSITION, WM_IME_COMPOSITION}},
      {"only one start and one end per composition",
       [](InputComposition& c, HWND h) {
         c.Start(h);
         c.Start(h);
         c.End(h);
         c.End(h);
       },
       {WM_IME_STARTCOMPOSITION, WM_IME_ENDCOMPOSITION}},
      {"an empty commit posts nothing", [](InputComposition& c, HWND h) { c.Commit(h, L""); }, {}},
  };
  for (const Case& c : cases) {
    // Emptied at the top of each round, which also drops the end message that the cleanup of the
    // previous round may have produced.
    handled.clear();
    c.script(composition_, hwnd_);
    PumpPending();
    EXPECT_EQ(HandledMessages(), c.messages) << c.name;
    // The script of the second case leaves its composition open. Without this End the next case
    // would begin inside it and its first Start would post nothing.
    composition_.End(hwnd_);
    PumpPending();
  }
}

TEST_F(InputCompositionTest, ResultsCommittedBeforeTheWindowReadsThemAreAllTyped) {
  // Nothing is pumped between the two commits, so both results are pending before the window
  // handles the first message.
  composition_.Start(hwnd_);
  composition_.Commit(hwnd_, L"\u4f60");
  composition_.Commit(hwnd_, L"\u597d");
  composition_.End(hwnd_);
  PumpPending();
  std::wstring typed;
  // Only WM_CHAR counts here: each one carries its own character in wParam, so the text does not
  // depend on which result string the window finds when it finally reads.
  for (const auto& entry : handled) {
    if (entry.msg == WM_CHAR) typed += static_cast<wchar_t>(entry.wParam);
  }
  EXPECT_EQ(typed, L"\u4f60\u597d");
}

TEST_F(InputCompositionTest, CompositionStringsAreCopiedAsTheCallerAsks) {
  // Change without Start opens the composition by itself. The string has three characters and the
  // cursor stands after the first.
  composition_.Change(hwnd_, L"abc", 1);
  const HIMC context = ImmGetContext(hwnd_);
  ASSERT_NE(context, nullptr);
  wchar_t buffer[8] = {};
  const LONG unit = sizeof(wchar_t);
  // Lengths are in bytes and leave out a terminator: "abc" gives 12 where wchar_t has four bytes,
  // 6 where it has two. That is why the text below is built from an explicit count of 3.
  EXPECT_EQ(ImmGetCompositionStringW(context, GCS_COMPSTR, nullptr, 0), 3 * unit);
  EXPECT_EQ(ImmGetCompositionStringW(context, GCS_COMPSTR, buffer, sizeof(buffer)), 3 * unit);
  EXPECT_EQ(std::wstring(buffer, 3), L"abc");
  // A short buffer takes whole characters only.
  wchar_t small[2] = {L'x', L'x'};
  EXPECT_EQ(ImmGetCompositionStringW(context, GCS_COMPSTR, small, unit + 1), unit);
  EXPECT_EQ(small[0], L'a');
  EXPECT_EQ(small[1], L'x');
  // The cursor comes back as the return value, counted in characters and not bytes, and needs no
  // buffer.
  EXPECT_EQ(ImmGetCompositionStringW(context, GCS_CURSORPOS, nullptr, 0), 1);
  // A known string that is empty gives 0, while an unknown index or a null context gives the error
  // code.
  EXPECT_EQ(ImmGetCompositionStringW(context, GCS_RESULTSTR, nullptr, 0), 0);
  EXPECT_EQ(ImmGetCompositionStringW(context, 0x4000, buffer, sizeof(buffer)), IMM_ERROR_GENERAL);
  EXPECT_EQ(ImmGetCompositionStringW(nullptr, GCS_COMPSTR, nullptr, 0), IMM_ERROR_GENERAL);

  // A child window's context reads the composition of its top-level window.
  const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, hwnd_, RECT{5, 5, 50, 50});
  EXPECT_EQ(ImmGetCompositionStringW(ImmGetContext(child), GCS_COMPSTR, nullptr, 0), 3 * unit);
  EXPECT_TRUE(ImmReleaseContext(hwnd_, context));
  EXPECT_FALSE(ImmReleaseContext(child, context));  // not the window it was taken for
  DestroyWindow(child);
  EXPECT_EQ(ImmGetContext(child), nullptr);
  composition_.End(hwnd_);
  PumpPending();
}

TEST_F(InputCompositionTest, TheCompositionWindowIsPlacedInTopLevelCoordinates) {
  auto* display = platform::HeadlessBackend::Active();
  ASSERT_NE(display, nullptr);
  const HWND child = CreateRecordingWindow(WS_CHILD | WS_VISIBLE, hwnd_, RECT{30, 40, 130, 90});
  COMPOSITIONFORM form{};
  form.dwStyle = CFS_POINT;
  form.ptCurrentPos = POINT{7, 9};
  EXPECT_TRUE(ImmSetCompositionWindow(ImmGetContext(child), &form));
  POINT place{};
  ASSERT_TRUE(display->CompositionPlace(hwnd_, &place));
  // The point is relative to the child, whose corner is at (30, 40) in its parent: 30 + 7 = 37 and
  // 40 + 9 = 49.
  EXPECT_EQ(place.x, 37);
  EXPECT_EQ(place.y, 49);

  form.dwStyle = CFS_RECT;
  // With CFS_RECT the top-left corner of rcArea counts. ptCurrentPos still holds (7, 9) from
  // before and must not show up in the result.
  form.rcArea = RECT{3, 4, 60, 20};
  EXPECT_TRUE(ImmSetCompositionWindow(ImmGetContext(hwnd_), &form));
  ASSERT_TRUE(display->CompositionPlace(hwnd_, &place));
  EXPECT_EQ(place.x, 3);
  EXPECT_EQ(place.y, 4);

  form.dwStyle = CFS_DEFAULT;  // the input method's own choice: nothing placed
  // A point unlike any earlier one, so that using it by mistake would show; the place stays at the
  // 3 set by the rectangle.
  form.ptCurrentPos = POINT{99, 99};
  EXPECT_TRUE(ImmSetCompositionWindow(ImmGetContext(hwnd_), &form));
  ASSERT_TRUE(display->CompositionPlace(hwnd_, &place));
  EXPECT_EQ(place.x, 3);
  EXPECT_FALSE(ImmSetCompositionWindow(ImmGetContext(hwnd_), nullptr));
  DestroyWindow(child);
}

}  // namespace
