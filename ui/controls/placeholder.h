// A node of a window's control tree: its name, host window and parent box, its wanted size
// (fixed, stretching or automatic, with limits), its rectangle, alignment, float and visibility
// flags, and the requests to measure, arrange and redraw again. It draws nothing; UI thread only.
#pragma once

#include <memory>
#include <string>

#include "base/support_weak_callback.h"
#include "platform/win_types.h"

namespace ui {

class Box;
class IRenderContext;
class Window;

// Special values of the fixed width and height.
constexpr int32_t kSizeStretch = -1;  // take what the layout offers
constexpr int32_t kSizeAuto = -2;     // measure the content

class PlaceHolder : public virtual base::SupportWeakCallback {
 public:
  PlaceHolder();
  PlaceHolder(const PlaceHolder&) = delete;
  PlaceHolder& operator=(const PlaceHolder&) = delete;
  ~PlaceHolder() override;

  virtual Window* GetWindow() const;
  virtual void SetWindowOnly(Window* window);
  // Stores window and parent; with init and a parent, runs Init.
  virtual void SetWindow(Window* window, Box* parent, bool init);
  virtual void Init();
  virtual void OnInit();
  virtual bool IsVisible() const;
  // The wanted size; the available size is ignored here.
  virtual SIZE MeasureSize(SIZE available);
  virtual RECT GetPos(bool raw) const;
  virtual void SetPos(RECT rect);
  // Re-arranges the node, or its first fixed-size ancestor when the node is auto-sized.
  virtual void Relayout();
  virtual void RelayoutAncestors();
  virtual void Invalidate();
  virtual void RelayoutSelf();

  const std::wstring& GetName() const { return name_; }
  void SetName(const std::wstring& name) { name_ = name; }
  Box* GetParent() const { return parent_; }
  void SetParent(Box* parent) { parent_ = parent; }

  int32_t GetFixedWidth() const { return fixedWidth_; }
  int32_t GetFixedHeight() const { return fixedHeight_; }
  // Widths below -2 are ignored; a positive width is DPI-scaled when asked. A change is
  // followed by RelayoutAncestors with relayout, else only marks the estimate stale.
  void SetFixedWidth(int32_t width, bool relayout, bool scale);
  // The same rules; a change is always followed by RelayoutAncestors.
  void SetFixedHeight(int32_t height, bool scale);
  bool IsAutoSized() const { return fixedWidth_ == kSizeAuto || fixedHeight_ == kSizeAuto; }
  // How far the nearest scrolled ancestor shifts the node on screen: that box's scroll
  // position, or (0, 0) without one and for a float child of a scrolled box.
  SIZE GetScrollOffset() const;

  int32_t GetMinWidth() const { return minWidth_; }
  void SetMinWidth(int32_t width) { minWidth_ = width; }
  int32_t GetMinHeight() const { return minHeight_; }
  void SetMinHeight(int32_t height) { minHeight_ = height; }
  int32_t GetMaxWidth() const { return maxWidth_; }
  void SetMaxWidth(int32_t width) { maxWidth_ = width; }
  int32_t GetMaxHeight() const { return maxHeight_; }
  void SetMaxHeight(int32_t height) { maxHeight_ = height; }

  int32_t GetHorAlignType() const { return horAlign_; }
  void SetHorAlignType(int32_t align) { horAlign_ = align; }
  int32_t GetVerAlignType() const { return verAlign_; }
  void SetVerAlignType(int32_t align) { verAlign_ = align; }
  bool IsFloat() const { return float_; }
  void SetFloat(bool isFloat) { float_ = isFloat; }

  bool NeedsEstimate() const { return needEstimate_; }
  void SetNeedsEstimate(bool need) { needEstimate_ = need; }
  bool NeedsArrange() const { return needArrange_; }
  void SetNeedsArrange(bool need) { needArrange_ = need; }
  bool IsUseCache() const { return useCache_; }
  void SetUseCache(bool use) { useCache_ = use; }
  bool IsCacheDirty() const { return cacheDirty_; }
  void SetCacheDirty(bool dirty) { cacheDirty_ = dirty; }

 protected:
  // A rectangle in client coordinates is invalidated in the host window without erasing; a
  // layered window, which repaints only from its own paint handler, is also posted WM_PAINT.
  void InvalidateInWindow(const RECT& rect) const;

  std::wstring name_;
  Window* window_ = nullptr;  // borrowed: the host window
  Box* parent_ = nullptr;     // borrowed: the containing box
  int32_t fixedWidth_ = kSizeStretch;
  int32_t fixedHeight_ = kSizeStretch;
  int32_t minWidth_ = -1;
  int32_t minHeight_ = -1;
  int32_t maxWidth_ = 9999999;
  int32_t maxHeight_ = 9999999;
  RECT rect_{0, 0, 0, 0};
  int32_t horAlign_ = 0;
  int32_t verAlign_ = 0;
  bool float_ = false;
  bool needEstimate_ = true;
  bool visible_ = true;
  bool inheritedVisible_ = true;
  bool needArrange_ = true;
  bool useCache_ = false;
  bool cacheDirty_ = false;
  std::unique_ptr<IRenderContext> offscreen_;  // made on first use by the painting code
};

}  // namespace ui
