// The text services driven through their interface by a recording host: typing, caret moves,
// selection, deleting, the length limit, password and read-only fields, wrapping with its
// scroll bar, the clipboard, change notifications and drawing.
#include "platform/textservices/text_services.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/com/global_memory.h"
#include "platform/desktop/clipboard_text.h"
#include "platform/gdi/gdi.h"
#include "platform/win_keys.h"
#include "platform/windows.h"
#include "tests/platform/ink.h"
#include "tests/platform/test_window.h"

namespace {

// Stands in for the window around the text services. Callbacks that report something store it in
// the public fields, and callbacks that ask something answer from them. Changing a field tells the
// services nothing by itself: set it before they are created, or announce it with
// OnTxPropertyBitsChange.
class RecordingHost : public ITextHost {
 public:
  RecordingHost() {
    charFormat.cbSize = kCharFormat2Size;
    // The unit is a twentieth of a point, so 240 is 12 points.
    charFormat.yHeight = 240;  // 16 pixels at 96 DPI
    wcscpy(charFormat.szFaceName, L"Arial");
    paraFormat.cbSize = kParaFormat2Size;
    paraFormat.wAlignment = PFA_LEFT;
  }

  HRESULT QueryInterface(REFIID, void**) override { return E_NOINTERFACE; }
  // No references are counted, because the host is a fixture member or a local variable. It must
  // therefore outlive the services that hold its pointer.
  ULONG AddRef() override { return 1; }
  ULONG Release() override { return 1; }
  HDC TxGetDC() override { return nullptr; }
  INT TxReleaseDC(HDC) override { return 1; }
  BOOL TxShowScrollBar(INT, BOOL) override { return TRUE; }
  BOOL TxEnableScrollBar(INT bar, INT) override {
    disabledBars.push_back(bar);
    return TRUE;
  }
  BOOL TxSetScrollRange(INT bar, LONG minPos, INT maxPos, BOOL) override {
    // Keeps the distance that can be scrolled, not the raw range: text 100 high in a client area
    // 40 high gives 60. Zero or less means the text fits.
    if (bar == SB_VERT) verticalRange = maxPos - minPos - (client.bottom - client.top);
    return TRUE;
  }
  BOOL TxSetScrollPos(INT bar, INT pos, BOOL) override {
    if (bar == SB_VERT) verticalPos = pos;
    return TRUE;
  }
  void TxInvalidateRect(const RECT*, BOOL) override { ++invalidations; }
  void TxViewChange(BOOL) override {}
  BOOL TxCreateCaret(HBITMAP, INT, INT height) override {
    caretHeight = height;
    return TRUE;
  }
  BOOL TxShowCaret(BOOL) override { return TRUE; }
  BOOL TxSetCaretPos(INT x, INT y) override {
    caret = POINT{x, y};
    ++caretReports;
    return TRUE;
  }
  BOOL TxSetTimer(UINT, UINT) override { return TRUE; }
  void TxKillTimer(UINT) override {}
  void TxScrollWindowEx(INT, INT, const RECT*, const RECT*, HRGN, RECT*, UINT) override {}
  void TxSetCapture(BOOL capture) override { captured = capture != FALSE; }
  void TxSetFocus() override { ++focusRequests; }
  void TxSetCursor(HCURSOR, BOOL) override {}
  // The point is left as it is, so screen and client coordinates coincide for this host.
  BOOL TxScreenToClient(POINT*) override { return TRUE; }
  BOOL TxClientToScreen(POINT*) override { return TRUE; }
  HRESULT TxActivate(LONG*) override { return S_OK; }
  HRESULT TxDeactivate(LONG) override { return S_OK; }
  HRESULT TxGetClientRect(RECT* rect) override {
    *rect = client;
    return S_OK;
  }
  HRESULT TxGetViewInset(RECT* inset) override {
    *inset = RECT{0, 0, 0, 0};
    return S_OK;
  }
  // Hands out the address of the host's own structure, so it stays valid only as long as the host
  // does.
  HRESULT TxGetCharFormat(const CHARFORMAT2W** format) override {
    *format = &charFormat;
    return S_OK;
  }
  // As the address of the field is returned, a test can change paraFormat in place and then
  // announce the change.
  HRESULT TxGetParaFormat(const PARAFORMAT2** format) override {
    *format = &paraFormat;
    return S_OK;
  }
  COLORREF TxGetSysColor(int index) override { return GetSysColor(index); }
  HRESULT TxGetBackStyle(TXTBACKSTYLE* style) override {
    *style = TXTBACK_TRANSPARENT;
    return S_OK;
  }
  HRESULT TxGetMaxLength(DWORD* length) override {
    *length = maxLength;
    return S_OK;
  }
  HRESULT TxGetScrollBars(DWORD* bars) override {
    *bars = scrollBars;
    return S_OK;
  }
  // No mask character is named here; the password test expects masks as wide as asterisks in this
  // case.
  HRESULT TxGetPasswordChar(WCHAR* character) override {
    *character = 0;
    return S_OK;
  }
  // -1 means that no character is an accelerator.
  HRESULT TxGetAcceleratorPos(LONG* position) override {
    *position = -1;
    return S_OK;
  }
  HRESULT TxGetExtent(SIZEL*) override { return E_NOTIMPL; }
  HRESULT OnTxCharFormatChange(const CHARFORMAT2W*) override { return S_OK; }
  HRESULT OnTxParaFormatChange(const PARAFORMAT2*) override { return S_OK; }
  // Returns just the bits asked for, as the caller may query one property at a time.
  HRESULT TxGetPropertyBits(DWORD mask, DWORD* bits) override {
    *bits = properties & mask;
    return S_OK;
  }
  HRESULT TxNotify(DWORD code, void*) override {
    notifications.push_back(code);
    return S_OK;
  }
  HIMC TxImmGetContext() override { return nullptr; }
  void TxImmReleaseContext(HIMC) override {}
  HRESULT TxGetSelectionBarWidth(LONG* width) override {
    *width = 0;
    return S_OK;
  }

  // 200 wide and 24 high, and deliberately usable as an offset check: with left 10 and top 20, a
  // position measured from 0, 0 would not match the expected one.
  RECT client{10, 20, 210, 44};
  CHARFORMAT2W charFormat{};
  PARAFORMAT2 paraFormat{};
  DWORD properties = TXTBIT_HIDESELECTION;
  DWORD scrollBars = 0;
  DWORD maxLength = 32767;
  LONG verticalRange = 0;
  LONG verticalPos = 0;
  std::vector<int> disabledBars;
  std::vector<DWORD> notifications;
  POINT caret{-1, -1};
  int caretHeight = 0;
  int caretReports = 0;
  int invalidations = 0;
  int focusRequests = 0;
  bool captured = false;
};

// Text services over a host, released at the end, with helpers that speak its messages.
class TextServicesTest : public ::testing::Test {
 protected:
  // The services go first because they still point to host_. Key state belongs to the thread and
  // would leak into the next test if an assertion ended this one with a key held.
  void TearDown() override {
    if (services_ != nullptr) services_->Release();
    for (const int key : {VK_SHIFT, VK_CONTROL}) Hold(key, false);
    // Comes last, since Hold dispatches through this window and creates it if the test had none.
    if (window_ != nullptr) DestroyWindow(window_);
  }

  // Creates the services with the host as it is set up now.
  ITextServices* Services() {
    // Creation waits for the first use, so a test can set up host_ beforehand; Send, Type and the
    // other helpers that reach the services trigger it too.
    if (services_ == nullptr) {
      IUnknown* object = nullptr;
      EXPECT_EQ(CreateTextServices(nullptr, &host_, &object), S_OK);
      // The query adds a reference, so releasing object afterwards leaves exactly the one that
      // TearDown gives back.
      EXPECT_EQ(object->QueryInterface(IID_ITextServices, reinterpret_cast<void**>(&services_)),
                S_OK);
      object->Release();
      services_->OnTxInPlaceActivate(nullptr);
    }
    return services_;
  }
  LRESULT Send(UINT msg, WPARAM wParam = 0, LPARAM lParam = 0) {
    // Stays 0 when the services write no result, and the HRESULT is not passed on.
    LRESULT result = 0;
    Services()->TxSendMessage(msg, wParam, lParam, &result);
    return result;
  }
  void Type(const std::wstring& text) {
    // Sends characters directly, without the key-down messages that would come before them from a
    // keyboard.
    for (const wchar_t character : text) Send(WM_CHAR, static_cast<WPARAM>(character));
  }
  // The reverse of Type: no WM_CHAR follows, so an edit seen after this call comes from the
  // key-down alone.
  void Key(WPARAM key) { Send(WM_KEYDOWN, key); }
  // Key state is what the thread's dispatched key messages left behind.
  void Hold(int key, bool down) {
    // The message goes to a recording window, not to the services, which therefore see a modifier
    // only through the key state.
    if (window_ == nullptr) window_ = platform_test::CreateRecordingWindow();
    MSG msg{
        window_,    static_cast<UINT>(down ? WM_KEYDOWN : WM_KEYUP), static_cast<WPARAM>(key), 0, 0,
        POINT{0, 0}};
    DispatchMessageW(&msg);
  }
  // Releases only its own key, so a call made while Shift is held produces a combination of both
  // modifiers.
  void WithKey(int key, WPARAM pressed) {
    Hold(key, true);
    Key(pressed);
    Hold(key, false);
  }
  std::wstring Text() {
    const LRESULT length = Send(EM_GETTEXTLENGTHEX);
    std::wstring buffer(static_cast<size_t>(length) + 1, L'\0');
    // The size is in bytes, two per character plus a terminator: "hello" gives 2 * 5 + 2 = 12.
    GETTEXTEX request{static_cast<DWORD>(2 * length + 2), GT_DEFAULT, 1200, nullptr, nullptr};
    Send(EM_GETTEXTEX, reinterpret_cast<WPARAM>(&request), reinterpret_cast<LPARAM>(buffer.data()));
    // Going through c_str() drops the extra element reserved for the terminator, which would
    // otherwise make comparisons with literals fail.
    return buffer.c_str();
  }
  CHARRANGE Selection() {
    // Starts with values that no test expects, so a message left unanswered shows up as a failure.
    CHARRANGE range{-2, -2};
    Send(EM_EXGETSEL, 0, reinterpret_cast<LPARAM>(&range));
    return range;
  }
  // A range of 0 to -1 selects the whole text, and -1 as the start removes the selection.
  void Select(LONG from, LONG to) {
    CHARRANGE range{from, to};
    Send(EM_EXSETSEL, 0, reinterpret_cast<LPARAM>(&range));
  }
  // The width goes in as the wrapping width and comes back as the measured one; 0 asks for the
  // unwrapped size.
  SIZE NaturalSize(LONG width) {
    LONG height = 0;
    Services()->TxGetNaturalSize(DVASPECT_CONTENT, nullptr, TXTNS_FITTOCONTENT, nullptr, &width,
                                 &height);
    return SIZE{width, height};
  }

  RecordingHost host_;
  ITextServices* services_ = nullptr;
  HWND window_ = nullptr;
};

TEST_F(TextServicesTest, TypingMovesTheCaretAndDeletesAroundIt) {
  Type(L"hello");
  EXPECT_EQ(Text(), L"hello");
  // Two steps left from 5 put the caret at 3, between the two l's. Backspace removes the first l
  // and leaves the caret at 2, where Delete removes the other.
  Key(VK_LEFT);
  Key(VK_LEFT);
  Key(VK_BACK);
  EXPECT_EQ(Text(), L"helo");
  Key(VK_DELETE);
  EXPECT_EQ(Text(), L"heo");
  Key(VK_HOME);
  Type(L"[");
  Key(VK_END);
  Type(L"]");
  EXPECT_EQ(Text(), L"[heo]");
  // A new client rectangle or format leaves the caret where it was.
  Services()->OnTxPropertyBitsChange(TXTBIT_EXTENTCHANGE, TXTBIT_EXTENTCHANGE);
  Type(L"|");
  EXPECT_EQ(Text(), L"[heo]|");
  // Control characters other than the tab are keys, never text.
  Send(WM_CHAR, 0x08);
  Send(WM_CHAR, 0x0D);
  Type(L"\t");
  EXPECT_EQ(Text(), L"[heo]|\t");
}

TEST_F(TextServicesTest, ShiftExtendsTheSelectionThatTypingReplaces) {
  Type(L"abcdef");
  Hold(VK_SHIFT, true);
  Key(VK_LEFT);
  Key(VK_LEFT);
  Hold(VK_SHIFT, false);
  // The caret moved from 6 to 4 while the anchor stayed at 6; cpMin is the smaller end whichever
  // way the selection was made.
  EXPECT_EQ(Selection().cpMin, 4);
  EXPECT_EQ(Selection().cpMax, 6);
  Type(L"X");
  EXPECT_EQ(Text(), L"abcdX");
  WithKey(VK_CONTROL, 'A');
  EXPECT_EQ(Selection().cpMin, 0);
  EXPECT_EQ(Selection().cpMax, 5);
  Key(VK_BACK);
  EXPECT_EQ(Text(), L"");

  Type(L"one two");
  Select(0, -1);
  wchar_t selected[16] = {};
  // The returned count leaves out the terminator: "one two" is 7 characters.
  EXPECT_EQ(Send(EM_GETSELTEXT, 0, reinterpret_cast<LPARAM>(selected)), 7);
  EXPECT_STREQ(selected, L"one two");
  Select(-1, 0);  // removes the selection
  EXPECT_EQ(Selection().cpMin, Selection().cpMax);
}

TEST_F(TextServicesTest, EditsStopAtTheLengthLimit) {
  // Set before Type creates the services, so the limit applies from the first character.
  host_.maxLength = 5;
  Type(L"abcdefg");
  EXPECT_EQ(Text(), L"abcde");
  Select(1, 3);
  // Replacing "bc" leaves three characters, so the limit of 5 has room for two: only "12" goes in,
  // giving "a12de".
  Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"123456"));
  EXPECT_EQ(Text(), L"a12de");
  // Text that is too long is cut to the limit and still reported as a success.
  EXPECT_EQ(Services()->TxSetText(L"0123456789"), S_OK);
  EXPECT_EQ(Text(), L"01234");
}

TEST_F(TextServicesTest, LineBreaksExistOnlyInMultiLineFields) {
  // A single-line field keeps what stands before the first break and drops the rest.
  Services()->TxSetText(L"first\r\nsecond");
  EXPECT_EQ(Text(), L"first");
  Key(VK_END);
  Key(VK_RETURN);
  EXPECT_EQ(Text(), L"first");

  host_.properties |= TXTBIT_MULTILINE;
  Services()->OnTxPropertyBitsChange(TXTBIT_MULTILINE, TXTBIT_MULTILINE);
  // Both \r\n and a lone \n are stored as one \r, so a break counts as one position and "second"
  // starts at 6.
  Services()->TxSetText(L"first\r\nsecond\nthird");
  EXPECT_EQ(Text(), L"first\rsecond\rthird");
  Key(VK_DOWN);  // from the start of the first line to the start of the second
  // The break goes in at 6, directly after the existing one, which makes an empty line between
  // "first" and "second".
  Key(VK_RETURN);
  EXPECT_EQ(Text(), L"first\r\rsecond\rthird");
}

TEST_F(TextServicesTest, ReadOnlyFieldsTakeTextOnlyFromTheProgram) {
  host_.properties |= TXTBIT_READONLY;
  Type(L"abc");
  Key(VK_BACK);
  EXPECT_EQ(Text(), L"");
  // EM_REPLACESEL counts as the program's own edit and gets through where typed characters and
  // Backspace do not.
  Send(EM_REPLACESEL, 0, reinterpret_cast<LPARAM>(L"set"));
  EXPECT_EQ(Text(), L"set");
  Key(VK_BACK);
  EXPECT_EQ(Text(), L"set");
}

TEST_F(TextServicesTest, PasswordFieldsShowMasksAndKeepTheTextOffTheClipboard) {
  // Known text is put on the clipboard first, so that a copy or cut that wrongly went through
  // would be noticed.
  ASSERT_TRUE(platform::WriteClipboardText(nullptr, L"before"));
  host_.properties |= TXTBIT_USEPASSWORD;
  Services()->TxSetText(L"iiiiiiii");
  const SIZE masked = NaturalSize(0);
  Select(0, -1);
  WithKey(VK_CONTROL, 'C');
  // A cut that only skipped the clipboard would still delete the selection, hence the check of the
  // text afterwards.
  WithKey(VK_CONTROL, 'X');
  EXPECT_EQ(Text(), L"iiiiiiii");
  std::wstring clipboard;
  ASSERT_TRUE(platform::ReadClipboardText(nullptr, &clipboard));
  EXPECT_EQ(clipboard, L"before");

  host_.properties &= ~TXTBIT_USEPASSWORD;
  // The first argument says which bits changed and the second gives their new values, so 0 reports
  // the bit as cleared.
  Services()->OnTxPropertyBitsChange(TXTBIT_USEPASSWORD, 0);
  const SIZE plain = NaturalSize(0);
  Services()->TxSetText(L"********");
  EXPECT_LT(plain.cx, masked.cx);  // a row of i is narrower than the row of masks
  // Eight real asterisks measure the same as eight masked letters, so the width of a masked field
  // reveals only the length of its text.
  EXPECT_EQ(NaturalSize(0).cx, masked.cx);
}

// A combining mark stays with the character it sits on.
TEST_F(TextServicesTest, CaretNeverStandsInsideACombinedCharacter) {
  // The e and U+0301 are two elements but one caret stop, so the caret can stand at 0, 2 and 3.
  // Delete at 0 removes both and leaves "x".
  Services()->TxSetText(L"e\u0301x");
  Key(VK_RIGHT);
  EXPECT_EQ(Selection().cpMax, 2);
  Key(VK_LEFT);
  EXPECT_EQ(Selection().cpMax, 0);
  Key(VK_DELETE);
  EXPECT_EQ(Text(), L"x");
}

// Words are words in every script, whatever the locale; a password field is one word, so word
// moves and double-clicks tell nothing of where its spaces are.
TEST_F(TextServicesTest, WordMovesAndDoubleClicksFindWholeWords) {
  struct Case {
    bool password;
    const wchar_t* text;
    LONG rightFromStart;  // Ctrl+Right from the start
    LONG leftFromEnd;     // Ctrl+Left from the end
    LONG doubleClicked;   // end of the selection of a double-click on the first letter
  };
  // In the first text the accent is an element of its own: the word fills 0 to 5, the space is at
  // 5 and the second word starts at 6. Ctrl+Right stops before the space, and the double-click
  // leaves it out. The password text has 8 characters, so each move crosses all of them despite
  // the spaces.
  const Case cases[] = {
      {false, L"cafe\u0301 \u00fcber", 5, 6, 5},
      {true, L"ab cd ef", 8, 0, 8},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << "password " << c.password);
    host_.properties = c.password ? (host_.properties | TXTBIT_USEPASSWORD)
                                  : (host_.properties & ~TXTBIT_USEPASSWORD);
    Services()->OnTxPropertyBitsChange(TXTBIT_USEPASSWORD, 0);
    Services()->TxSetText(c.text);
    WithKey(VK_CONTROL, VK_RIGHT);
    EXPECT_EQ(Selection().cpMax, c.rightFromStart);
    Key(VK_END);
    WithKey(VK_CONTROL, VK_LEFT);
    EXPECT_EQ(Selection().cpMax, c.leftFromEnd);
    // Two pixels inside the left edge falls on the first letter.
    Send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(host_.client.left + 2, host_.client.top + 5));
    EXPECT_EQ(Selection().cpMin, 0);
    EXPECT_EQ(Selection().cpMax, c.doubleClicked);
  }
}

TEST_F(TextServicesTest, ClipboardCopiesCutsAndPastes) {
  Type(L"alpha beta");
  Hold(VK_SHIFT, true);
  WithKey(VK_CONTROL, VK_LEFT);  // selects the last word
  // WithKey has released Control only; Shift must go too, or the next shortcut would be sent as
  // Ctrl+Shift+X.
  Hold(VK_SHIFT, false);
  WithKey(VK_CONTROL, 'X');
  EXPECT_EQ(Text(), L"alpha ");
  Key(VK_HOME);
  // Pasting at 0 leaves the caret after the inserted text, at 4, which is where the next paste
  // puts "12".
  WithKey(VK_CONTROL, 'V');
  EXPECT_EQ(Text(), L"betaalpha ");
  std::wstring clipboard;
  ASSERT_TRUE(platform::ReadClipboardText(nullptr, &clipboard));
  EXPECT_EQ(clipboard, L"beta");
  // A single-line field pastes only the first line.
  ASSERT_TRUE(platform::WriteClipboardText(nullptr, L"12\r\n34"));
  WithKey(VK_CONTROL, 'V');
  EXPECT_EQ(Text(), L"beta12alpha ");
  // With nothing selected, cut changes nothing.
  WithKey(VK_CONTROL, 'X');
  EXPECT_EQ(Text(), L"beta12alpha ");
}

TEST_F(TextServicesTest, ChangesAreNotifiedOnlyWhenAskedAndOnlyForEdits) {
  Type(L"a");
  EXPECT_TRUE(host_.notifications.empty());
  Send(EM_SETEVENTMASK, 0, ENM_CHANGE);
  Type(L"b");
  Key(VK_LEFT);
  Select(0, -1);
  Key(VK_DELETE);
  Key(VK_DELETE);  // nothing left to delete
  // The two entries are the typed b and the first Delete. The a came before the mask was set, and
  // moving the caret, selecting and deleting from an empty text are no edits.
  EXPECT_EQ(host_.notifications, (std::vector<DWORD>{EN_CHANGE, EN_CHANGE}));
}

TEST_F(TextServicesTest, CaretIsReportedWhileFocusedAndFollowsTheText) {
  Type(L"ab");
  // Without focus the caret position still changes with the text, but the host is not told.
  EXPECT_EQ(host_.caretReports, 0);
  Send(WM_SETFOCUS);
  ASSERT_GT(host_.caretReports, 0);
  const POINT afterTwo = host_.caret;
  EXPECT_GE(afterTwo.x, host_.client.left);
  EXPECT_EQ(afterTwo.y, host_.client.top);
  EXPECT_GT(host_.caretHeight, 8);
  Type(L"cd");
  EXPECT_GT(host_.caret.x, afterTwo.x);
  Key(VK_HOME);
  EXPECT_EQ(host_.caret.x, host_.client.left);
  Send(WM_KILLFOCUS);
  // The count is taken after the focus is lost, so a report made while losing it would not matter.
  const int reports = host_.caretReports;
  Type(L"e");
  EXPECT_EQ(host_.caretReports, reports);
}

TEST_F(TextServicesTest, AlignmentPlacesTheCaretOfAShortLine) {
  host_.paraFormat.wAlignment = PFA_RIGHT;
  Send(WM_SETFOCUS);
  Type(L"x");
  // The caret stands behind the letter, so right alignment puts it within 4 pixels of the edge at
  // 210.
  EXPECT_GT(host_.caret.x, host_.client.right - 4);
  host_.paraFormat.wAlignment = PFA_CENTER;
  // The format was changed in place, so without this call the services would have no sign of it.
  Services()->OnTxPropertyBitsChange(TXTBIT_PARAFORMATCHANGE, TXTBIT_PARAFORMATCHANGE);
  // The middle is (10 + 210) / 2 = 110. The caret follows the letter and so lies a little to its
  // right, which the tolerance allows for.
  EXPECT_NEAR(host_.caret.x, (host_.client.left + host_.client.right) / 2, 10);
}

TEST_F(TextServicesTest, MouseClicksPlaceTheCaretDragsAndDoubleClicksSelect) {
  Services()->TxSetText(L"word another");
  const LPARAM start = MAKELPARAM(host_.client.left, host_.client.top + 5);
  const LPARAM end = MAKELPARAM(host_.client.right - 1, host_.client.top + 5);
  // The press lands beyond the end of the text, so the anchor is its last position, 12. Dragging
  // to the left edge then selects 0 to 12.
  Send(WM_LBUTTONDOWN, 0, end);
  EXPECT_EQ(host_.focusRequests, 1);
  // Capture lasts from the press to the release, so a drag can go on outside the field.
  EXPECT_TRUE(host_.captured);
  Send(WM_MOUSEMOVE, 0, start);
  Send(WM_LBUTTONUP, 0, start);
  EXPECT_FALSE(host_.captured);
  EXPECT_EQ(Selection().cpMin, 0);
  EXPECT_EQ(Selection().cpMax, 12);
  Send(WM_MOUSEMOVE, 0, end);  // no button held: the selection stays
  EXPECT_EQ(Selection().cpMax, 12);
  Send(WM_LBUTTONDBLCLK, 0, MAKELPARAM(host_.client.left + 2, host_.client.top + 5));
  EXPECT_EQ(Selection().cpMin, 0);
  // The first word ends at 4; the space behind it is not selected.
  EXPECT_EQ(Selection().cpMax, 4);
}

TEST_F(TextServicesTest, WrappedTextGetsAVerticalBarThatScrollsWithTheCaret) {
  host_.properties |= TXTBIT_MULTILINE | TXTBIT_WORDWRAP;
  // ES_DISABLENOSCROLL asks for a bar that is disabled, not hidden, when there is nothing to
  // scroll, which the end of this test depends on.
  host_.scrollBars = WS_VSCROLL | ES_AUTOVSCROLL | ES_DISABLENOSCROLL;
  host_.client = RECT{0, 0, 100, 40};
  Services()->TxSetText(L"one two three four five six seven eight nine ten");
  const SIZE wrapped = NaturalSize(100);
  EXPECT_LE(wrapped.cx, 101);
  EXPECT_GT(wrapped.cy, 3 * NaturalSize(0).cy);  // unwrapped, the text is one line
  // The host has already subtracted the client height of 40, so its range equals the wrapped
  // height minus 40.
  EXPECT_EQ(host_.verticalRange, wrapped.cy - 40);
  Send(WM_SETFOCUS);
  WithKey(VK_CONTROL, VK_END);
  // The end of the text is on the last line, so following the caret scrolls as far as the range
  // allows.
  EXPECT_EQ(host_.verticalPos, host_.verticalRange);
  EXPECT_LT(host_.caret.y, 40);
  // The high word is the requested position, so this scrolls to the top without moving the caret.
  Send(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, 0));
  EXPECT_EQ(host_.verticalPos, 0);
  EXPECT_EQ(host_.caret.y, -32000);  // the caret line is out of view

  // Once the text fits again the bar loses its range and is disabled.
  host_.disabledBars.clear();
  Services()->TxSetText(L"one");
  EXPECT_LE(host_.verticalRange, 0);
  EXPECT_EQ(host_.disabledBars, std::vector<int>{SB_VERT});
}

TEST_F(TextServicesTest, DrawsTheTextInsideItsRectangleOnly) {
  BITMAPINFO info{};
  info.bmiHeader.biSize = sizeof(BITMAPINFOHEADER);
  info.bmiHeader.biWidth = 240;
  // A negative height stores the rows from the top down. With 32 bits per pixel there is no row
  // padding, so pixel x, y is at y * 240 + x.
  info.bmiHeader.biHeight = -60;
  info.bmiHeader.biPlanes = 1;
  info.bmiHeader.biBitCount = 32;
  void* bits = nullptr;
  const HBITMAP bitmap = CreateDIBSection(nullptr, &info, DIB_RGB_COLORS, &bits, nullptr, 0);
  ASSERT_NE(bitmap, nullptr);
  const HDC dc = CreateCompatibleDC(nullptr);
  SelectObject(dc, bitmap);
  const auto* pixels = static_cast<const uint32_t*>(bits);
  // Reads the bitmap afresh on each call, so it describes what has been drawn up to then.
  auto ink = [&] {
    return drawing_test::InkIn(240, 60, [&](int x, int y) { return pixels[y * 240 + x]; });
  };

  Services()->TxSetText(L"Visible text that runs on far beyond the right edge");
  const RECT bounds = host_.client;
  ASSERT_EQ(Services()->TxDraw(DVASPECT_CONTENT, 0, dc, &bounds, nullptr, TXTVIEW_ACTIVE), S_OK);
  const drawing_test::Ink text = ink();
  // Some ink has to be present before its extents say anything about clipping.
  EXPECT_GT(text.strong, 20);
  EXPECT_GE(text.left, bounds.left);
  // The text is far wider than the field, so this would fail if drawing were not cut at the right
  // edge.
  EXPECT_LE(text.right, bounds.right);
  EXPECT_GE(text.top, bounds.top);
  EXPECT_LE(text.bottom, bounds.bottom);

  // A focused selection is drawn on its highlight across the selected characters.
  Send(WM_SETFOCUS);
  Select(0, -1);
  // Covers x from 10 to 60 only, while the selection extends past it.
  const RECT update{bounds.left, bounds.top, bounds.left + 50, bounds.bottom};
  Services()->TxDraw(DVASPECT_CONTENT, 0, dc, &bounds, &update, TXTVIEW_ACTIVE);
  const uint32_t highlight = pixels[(bounds.top + 2) * 240 + bounds.left + 1];
  // The mask drops the alpha byte and leaves red 00, green 78 and blue D7.
  EXPECT_EQ(highlight & 0xFFFFFF, 0x0078D7u);  // COLOR_HIGHLIGHT, as BGRA
  // The pixel is at x = 70, 10 beyond the update rectangle. An alpha of 0 shows that neither this
  // highlight nor the earlier drawing touched it.
  EXPECT_EQ(pixels[(bounds.top + 2) * 240 + bounds.left + 60] >> 24, 0u);  // outside the update

  // The bitmap is still selected into the context, so the context has to go first for the bitmap
  // to be deletable.
  DeleteDC(dc);
  DeleteObject(bitmap);
}

TEST(TextServicesCreation, RefusesAggregationAndAnswersOnlyItsInterfaces) {
  RecordingHost host;
  // Starts as a non-null value that must not be dereferenced, so finding null later proves that
  // the refused call cleared it.
  IUnknown* object = reinterpret_cast<IUnknown*>(1);
  // Serves merely as a non-null outer object, which is enough to ask for aggregation.
  IUnknown* outer = reinterpret_cast<IUnknown*>(&host);
  EXPECT_NE(CreateTextServices(outer, &host, &object), S_OK);
  EXPECT_EQ(object, nullptr);
  EXPECT_EQ(CreateTextServices(nullptr, nullptr, &object), E_INVALIDARG);
  // An ASSERT, because the lines below dereference the object.
  ASSERT_EQ(CreateTextServices(nullptr, &host, &object), S_OK);
  void* other = nullptr;
  EXPECT_EQ(object->QueryInterface(IID_ITextHost, &other), E_NOINTERFACE);
  EXPECT_EQ(other, nullptr);
  // A count of 0 shows that creation gave out a single reference and that the refused query added
  // none.
  EXPECT_EQ(object->Release(), 0u);
}

}  // namespace
