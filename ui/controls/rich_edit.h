// The framework's text-input control: a scrolling box whose editing, text layout and text
// drawing are done by the windowless text services through its host. It turns the framework's
// events into window messages for the text services, draws the caret itself, keeps its scroll
// bars in step with the text services, shows a prompt while empty, can take digits only (with
// a filtered paste), and raises text-change, return and tab events. UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "base/weak_callback_flag.h"
#include "platform/win_types.h"
#include "ui/controls/scrollable_box.h"
#include "ui/render/image.h"

namespace ui {

class CTxtWinHost;

class RichEdit : public ScrollableBox {
 public:
  // The edit-style bits.
  static constexpr int kStyleCenter = 0x1;
  static constexpr int kStyleRight = 0x2;
  static constexpr int kStyleMultiLine = 0x4;
  static constexpr int kStylePassword = 0x20;
  static constexpr int kStyleAutoVScroll = 0x40;
  static constexpr int kStyleAutoHScroll = 0x80;
  static constexpr int kStyleReadOnly = 0x800;
  static constexpr int kStyleNumber = 0x2000;
  static constexpr int kStyleHScrollBar = 0x100000;
  static constexpr int kStyleVScrollBar = 0x200000;

  RichEdit();
  // Releases the host (and with it the text services), then drops the timers.
  ~RichEdit() override;

  // Once: creates the host and the text services with the style and the start text.
  void OnInit() override;
  SIZE MeasureSize(SIZE available) override;
  void SetPos(RECT rect) override;
  void SetEnabled(bool enabled) override;
  bool IsTabStop() const override;
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;
  void Paint(IRenderContext* context, const RECT& dirty) override;
  // The caret, the children clipped to the content, then the bars.
  void PaintChildren(IRenderContext* context, const RECT& dirty) override;
  void ClearImageCaches() override;

  void SetScrollPos(SIZE position) override;
  void PageUp() override;
  void PageDown() override;
  void ScrollToTop() override;
  void PageLeft() override;
  void PageRight() override;
  void ScrollToLeftEnd() override;
  void ScrollToRightEnd() override;

  virtual void SetTextColor(const std::wstring& name);
  virtual std::string GetUTF8Text();
  virtual void SetUTF8Text(const std::string& text);
  // Forwards to the text services; S_FALSE without a host.
  virtual HRESULT TxSendMessage(UINT msg, WPARAM wParam, LPARAM lParam, LRESULT* result);
  // Every notification of the text services, through the host.
  virtual void OnTxNotify(DWORD code, void* data);
  // Sends the text-change event to the control itself.
  virtual bool OnTextChange();

  // Selects everything and replaces it, without undo; before OnInit only stored.
  void SetText(const std::wstring& text);
  std::wstring GetText();
  std::wstring GetSelText();
  void SetPromptText(const std::wstring& text);
  void SetPromptTextId(const std::wstring& id);
  std::wstring GetPromptText() const;
  // Whether Tab goes into the text while the edit has the focus, instead of moving the focus.
  bool IsWantTab() const { return wantTab_; }

  // --- For the host ---------------------------------------------------------------------------
  // A repeating timer that sends WM_TIMER with the id to the text services.
  void SetTimer(UINT id, UINT ms);
  void KillTimer(UINT id);
  void SetCaretSize(SIZE size) { caretSize_ = size; }
  void SetCaretPos(POINT pos) { caretPos_ = pos; }
  // Starts (shown) or stops the caret's blinking; both repaint.
  void ShowCaret(bool show);
  void InvalidateRectInWindow(const RECT& rect) const { InvalidateInWindow(rect); }
  const std::wstring& GetFontId() const { return fontId_; }
  const std::wstring& GetTextColorName() const { return textColor_; }
  bool IsRich() const { return rich_; }
  int GetMaxLength() const { return maxLength_; }
  int GetVerticalAlign() const { return verticalAlign_; }

  CTxtWinHost* GetHost() const { return host_; }
  int GetStyle() const { return style_; }
  bool IsCaretShown() const { return caretShown_; }
  bool IsComposing() const { return composing_; }
  POINT GetCaretPos() const { return caretPos_; }

 protected:
  void HandleMessage(EventArgs& event) override;
  // No state image and no prompt for a read-only control.
  void PaintStateImage(IRenderContext* context) override;

 private:
  void SetStyleBit(int bit, bool set);
  // The "vscrollbar" and "hscrollbar" attributes.
  void SetScrollBarAttribute(bool vertical, const std::wstring& value);
  void SetAlign(const std::wstring& value);
  void SetTextPaddingAttribute(const std::wstring& value);
  void SetFontAttribute(const std::wstring& value);
  void SetRich(bool rich);
  // Key handling of keydown; false when the key goes no further.
  bool FilterKeyDown(const EventArgs& event);
  // A paste key in a number-only box: the clipboard keeps only its digits until the paste is
  // done.
  bool FilterNumberPaste();
  void SendMouseMessage(UINT msg, const EventArgs& event);
  void OnSetCursor(const EventArgs& event);
  void PlaceComposition();
  void PaintCaret(IRenderContext* context);
  // The natural height of the text at a width.
  LONG NaturalHeight(LONG width);
  // The rectangle less the layout padding and the bars that have a range.
  RECT ContentArea(RECT rect) const;

  CTxtWinHost* host_ = nullptr;  // owned through its reference count
  int style_ = kStyleMultiLine;
  int verticalAlign_ = 0;
  bool wantTab_ = true;
  bool wantReturnMsg_ = false;
  bool returnMsgWantCtrl_ = false;
  bool rich_ = false;
  bool readOnly_ = false;
  bool password_ = false;
  bool numberOnly_ = false;
  bool initialised_ = false;
  bool caretShown_ = false;
  bool composing_ = false;
  POINT caretPos_{0, 0};
  SIZE caretSize_{0, 0};
  std::wstring fontId_;
  int maxLength_ = 32767;
  std::wstring textColor_;
  std::wstring normalTextColor_;
  std::wstring disabledTextColor_;
  std::wstring promptColor_;
  std::wstring caretColor_;
  std::wstring text_;
  std::wstring promptText_;
  std::wstring promptTextId_;
  base::WeakCallbackFlag caretBlinkFlag_;  // revoking it stops the caret's blink timer
  int lineSpacing_ = -1;
  RECT textPadding_{0, 0, 0, 0};
  std::map<UINT, std::unique_ptr<base::WeakCallbackFlag>> timers_;  // by the services' id
  Image focusedImage_;
  bool vbarAutoHidden_ = false;
  unsigned layoutGeneration_ = 0;  // counts SetPos calls, to notice a nested layout
};

}  // namespace ui
