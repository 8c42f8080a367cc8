// The visual element of the control tree and the base of every control: colours and images
// per state, borders, margin, tooltip, cursor, alpha, data id, input switches, the channel
// filter and the event handler maps, with the skin attribute parser that sets them.
// UI thread only.
#pragma once

#include <memory>
#include <string>

#include "base/weak_callback_flag.h"
#include "ui/controls/control_animations.h"
#include "ui/controls/event_handler.h"
#include "ui/controls/placeholder.h"
#include "ui/controls/user_data.h"
#include "ui/render/control_state.h"
#include "ui/render/image.h"
#include "ui/render/state_color_map.h"
#include "ui/render/state_image_map.h"
#include "ui/render/state_image_owner.h"

namespace ui {

class Control;

// A FindControl visitor: returns the control to end the search, or null to go on.
using FindControlProc = Control* (*)(Control* control, LPVOID data);

// FindControl flags.
constexpr UINT kFindVisible = 0x00000001;
constexpr UINT kFindEnabled = 0x00000002;
constexpr UINT kFindHitTest = 0x00000004;  // data points to a POINT
constexpr UINT kFindTopFirst = 0x00000008;
constexpr UINT kFindMeFirst = 0x80000000;

enum CursorType { kCursorArrow = 0, kCursorHand = 1, kCursorIbeam = 2 };

class Control : public PlaceHolder, public IStateImageOwner {
 public:
  Control();
  ~Control() override;

  // Size estimate from the fixed sizes, the sizing image and the text.
  SIZE MeasureSize(SIZE available) override;
  // Without raw, shifted by minus the host window's shadow insets when a shadow is attached.
  RECT GetPos(bool raw) const override;
  // Places the control, tells it of the new size and repaints the old and new area.
  void SetPos(RECT rect) override;

  // The background image when its file is set, else the first state background image set.
  virtual Image* GetSizingImage();
  virtual int GetCursorType() const;
  // The tooltip text, or the language text of the tooltip id when the text is empty.
  virtual std::wstring GetToolTipText() const;
  virtual std::string GetUTF8ToolTipText() const;
  // Stores the text with every "<n>" turned into CR LF.
  virtual void SetToolTipText(const std::wstring& text);
  virtual void SetUTF8ToolTipText(const std::string& text);
  virtual void SetToolTipTextId(const std::wstring& id);
  virtual void SetUTF8ToolTipTextId(const std::string& id);
  // Stores the DPI-scaled width.
  virtual void SetToolTipWidth(int width);
  virtual int GetToolTipWidth() const;
  virtual bool IsContextMenuUsed() const;
  virtual void SetContextMenuUsed(bool used);
  virtual std::wstring GetDataID() const;
  virtual std::string GetUTF8DataID() const;
  virtual void SetDataID(const std::wstring& id);
  virtual void SetUTF8DataID(const std::string& id);
  virtual UserDataBase* GetUserData() const;
  // Takes ownership; the previous object is deleted.
  virtual void SetUserData(UserDataBase* data);
  // Shows the control and plays its show animations, or plays them backwards and hides it
  // when the first completes; without show animations it is shown or hidden at once.
  virtual void SetVisibleAnimated(bool visible);
  virtual void SetVisible(bool visible);
  // Whether every ancestor is visible, as the parent box passes it on; no relayout.
  virtual void SetInheritedVisible(bool visible);
  virtual bool IsEnabled() const;
  // Enabling returns to the normal state, disabling enters the disabled state.
  virtual void SetEnabled(bool enabled);
  virtual bool IsMouseEnabled() const;
  virtual void SetMouseEnabled(bool enabled);
  // Asks the host window for the keyboard focus, unless the control takes none.
  virtual void SetFocus();
  virtual bool IsFocused() const;
  virtual bool IsTabStop() const;
  virtual bool IsMouseFocused() const;
  virtual void SetMouseFocused(bool focused);
  virtual bool IsActivatable() const;
  // The click of controls that have one; nothing here.
  virtual void Activate();
  virtual void Deactivate();
  virtual bool IsKeyboardEnabled() const;
  virtual void SetKeyboardEnabled(bool enabled);
  // The control itself, filtered by flags, given to the visitor; containers search children.
  virtual Control* FindControl(FindControlProc visitor, LPVOID data, UINT flags, POINT offset);
  virtual RECT GetMargin() const;
  // Scales when asked; a changed margin re-arranges the auto-sized ancestors.
  virtual void SetMargin(RECT margin, bool scale);
  // The size of the control's text; a plain control has none.
  virtual SIZE MeasureText(SIZE available);
  // Whether the point, moved into the scrolled content that holds the control, lies in its
  // rectangle.
  virtual bool IsPointIn(POINT point) const;
  // Delivers an event to the handler lists and then to the control's own handling.
  virtual void DispatchEvent(EventArgs& event);
  // Whether a hot colour or a hot image is set.
  virtual bool HasHotState();
  // Applies one skin attribute; unknown names are ignored.
  virtual void SetAttribute(const std::wstring& name, const std::wstring& value);
  // Paints the control with its alpha, cache, clip and render offset, then its children.
  virtual void PaintWithAlpha(IRenderContext* context, const RECT& dirty);
  // The painting steps, in order, for the part of the control that is dirty.
  virtual void Paint(IRenderContext* context, const RECT& dirty);
  virtual void PaintChildren(IRenderContext* context, const RECT& dirty);
  // Attaches the background's decoded image when the image cache still holds it.
  virtual void LoadImageCaches();
  virtual void UnloadImageCaches();
  // Drops every decoded image the control holds.
  virtual void ClearImageCaches();

  // Builds an event from this control with the current time and dispatches it.
  void SendEvent(int type, WPARAM wParam = 0, LPARAM lParam = 0, uint16_t keyChar = 0,
                 POINT mousePoint = POINT{0, 0}, float pressure = 0.0f);

  void SetBkImage(const std::wstring& text);
  const std::wstring& GetBkImage() const { return bkImage_.attribute.text; }
  void SetStateColor(ControlState state, const std::wstring& name);
  std::wstring GetStateColor(ControlState state) const;
  void SetBorderRound(SIZE size);
  SIZE GetBorderRound() const { return borderRound_; }
  // Shows the control only when the framework's channel is in the blank-separated list.
  void SetChannel(const std::wstring& channels);
  const std::wstring& GetChannel() const { return channels_; }
  // Applies the attribute lists of the blank-separated style classes, in order.
  void SetClass(const std::wstring& classes);
  // Applies a text of name="value" pairs separated by one blank.
  void ApplyAttributeList(const std::wstring& list);
  // Attaches the decoded image of the image's file; the image stays empty when it fails.
  void GetImage(Image& image) const;

  // Draws one image of the control (fade -1: the image's own fade); false when nothing was
  // drawn. An animated background starts playing instead of being drawn.
  bool DrawImage(IRenderContext* context, Image& image, const std::wstring& modifier,
                 int fade) override;
  // The offscreen context of cached and translucent painting, made on first use.
  IRenderContext* GetOffscreenContext();
  bool HasHotFade() const override;

  // The frame animation of a background with more than one frame; the start is also the
  // frame timer's tick.
  void StartAnimatedBackground();
  // Stops at a frame: 0xFFFF the last one, -1 the current one, else the index given.
  void StopAnimatedBackground(int frame);
  // Ends the play count: stops on the last frame and runs the animation-stop handlers.
  void FinishAnimatedBackground();

  int GetAlpha() const { return alpha_; }
  void SetAlpha(int alpha);
  int GetHotAlpha() const override { return hotAlpha_; }
  void SetHotAlpha(int alpha);
  POINT GetRenderOffset() const { return renderOffset_; }
  void SetRenderOffsetX(int x);
  void SetRenderOffsetY(int y);
  ControlState GetState() const { return state_; }
  void SetState(ControlState state);
  const std::wstring& GetBkColor() const { return bkColor_; }
  void SetBkColor(const std::wstring& color);
  const std::wstring& GetBorderColor() const { return borderColor_; }
  void SetBorderColor(const std::wstring& color);
  int GetBorderSize() const { return borderSize_; }
  void SetBorderSize(int size);
  RECT GetSideBorderSizes() const { return sideBorderSizes_; }
  void SetSideBorderSizes(RECT sizes);
  SIZE GetEstimatedSize() const { return estimatedSize_; }
  bool IsNoFocus() const { return noFocus_; }
  void SetNoFocus() { noFocus_ = true; }
  bool IsReceivePointerMsg() const { return receivePointer_; }
  void SetReceivePointerMsg(bool receive) { receivePointer_ = receive; }
  bool IsReleaseOnFocusLoss() const { return releaseOnFocusLoss_; }
  bool IsBkImageAdaptLanguage() const { return adaptImageToLanguage_; }
  void SetBkImageAdaptLanguage(bool adapt) { adaptImageToLanguage_ = adapt; }
  bool IsBkAutoPlay() const { return bkAutoPlay_; }
  Image& GetBkImageData() { return bkImage_; }
  StateImageMap& GetStateImageMap() { return stateImages_; }

  // Handlers the skin builder adds for Event tags, by event type.
  EventHandlerMap& GetSkinEventHandlers() { return skinEvents_; }
  // Handlers program code adds, e.g. for clicks (type 41).
  EventHandlerMap& GetCodeEventHandlers() { return codeEvents_; }
  // Run when an animated background stops after its play count (key 1).
  EventHandlerMap& GetAnimationStopHandlers() { return animationStopEvents_; }
  // The hover fade and the show animations of the control.
  ControlAnimations& GetAnimations() { return animations_; }

 protected:
  // The window's last mouse position, or 0, 0 without a window.
  POINT LastMousePosOfWindow() const;
  virtual void PaintBackgroundColor(IRenderContext* context);
  virtual void PaintBackgroundImage(IRenderContext* context);
  virtual void PaintStateColor(IRenderContext* context);
  virtual void PaintStateImage(IRenderContext* context);
  virtual void PaintText(IRenderContext* context);
  virtual void PaintBorder(IRenderContext* context);

  // The default handling of an event; what the control does not take goes to its parent.
  virtual void HandleMessage(EventArgs& event);
  // State changes of the pointer; each returns whether it acted.
  virtual bool MouseEnter(EventArgs& event);
  virtual bool MouseLeave(EventArgs& event);
  virtual bool ButtonDown(EventArgs& event);
  virtual bool ButtonUp(EventArgs& event);

  // The control's own handler lists for an event it sent, in delivery order; proceed is set
  // by the last list run. False when a handler destroyed the control.
  bool InvokeOwnHandlers(EventArgs& event, bool& proceed);
  // Runs the list of one type when the map has one and sets proceed to its result. False when
  // a handler destroyed the control.
  bool InvokeHandlerList(EventHandlerMap& handlers, int type, EventArgs& event, bool& proceed);

  // Re-arranges auto-sized controls whose content changed, else repaints.
  void RelayoutOrRedraw();
  // Stores the own visibility flag and drops the focus of a hidden control; true when the
  // control's visibility changed.
  bool StoreVisible(bool visible);

  bool IsAnimatedBk() const;
  // Attribute forms whose text needs more than one setter.
  void SetBkColorAttribute(const std::wstring& value);
  void SetBorderSizeAttribute(const std::wstring& value);
  void SetStateAttribute(const std::wstring& value);
  void SetSideBorder(LONG& side, const std::wstring& value);
  // Stores a changed minimum or maximum size and re-arranges.
  void SetSizeLimit(int32_t& limit, int32_t value);
  // The background's path with the language-specific variant when one exists.
  std::wstring AdaptToLanguage(const std::wstring& path) const;

  EventHandlerMap skinEvents_;
  EventHandlerMap codeEvents_;
  EventHandlerMap animationStopEvents_;
  std::unique_ptr<UserDataBase> userData_;
  bool contextMenuUsed_ = false;
  bool enabled_ = true;
  bool mouseEnabled_ = true;
  bool keyboardEnabled_ = true;
  bool focused_ = false;
  bool mouseFocused_ = false;
  bool resizeGuard_ = false;  // set while the resize event is out
  bool noFocus_ = false;
  bool bkAutoPlay_ = true;
  bool receivePointer_ = true;
  bool releaseOnFocusLoss_ = false;
  bool adaptImageToLanguage_ = false;
  int borderSize_ = 0;
  int tooltipWidth_ = 300;
  int alpha_ = 255;
  int hotAlpha_ = 0;
  SIZE estimatedSize_{0, 0};
  POINT renderOffset_{0, 0};
  SIZE borderRound_{0, 0};
  RECT margin_{0, 0, 0, 0};
  RECT paintRect_{0, 0, 0, 0};  // the part being painted
  RECT sideBorderSizes_{0, 0, 0, 0};
  int cursorType_ = kCursorArrow;
  ControlState state_ = kControlStateNormal;
  std::wstring tooltipText_;
  std::wstring tooltipTextId_;
  std::wstring dataId_;
  std::wstring bkColor_;
  StateColorMap stateColors_;
  Image bkImage_;
  StateImageMap stateImages_;
  std::wstring borderColor_;
  base::WeakCallbackFlag bkAnimationFlag_;  // revoking it cancels the background's frame timer
  std::wstring channels_ = L"AppStore";
  ControlAnimations animations_{this};

 private:
  void PassOn(EventArgs& event);
  // Paints into the offscreen context and blends it: for a translucent control (children
  // included, fading with it) or a cached one (its own drawing only).
  void PaintThroughOffscreen(IRenderContext* context, const RECT& area, bool translucent);
  void ClipToControl(IRenderContext* context, const RECT& rect, bool round);
  // Whether the background's frame animation may go on.
  bool MayAnimateBackground() const;
  // The background's full path as GetImage builds it, without the language variant.
  std::wstring ImagePath(const std::wstring& file) const;
  void SetCursorOfType();
  // Whether this control is the window's hover control or one of its ancestors.
  bool HoldsHoverControl() const;

  // Depth of SetClass calls on the stack: a class that names itself ends at a limit.
  int classDepth_ = 0;
};

}  // namespace ui
