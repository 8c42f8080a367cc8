// The placement strategy of a box: the base layout places every visible child on its own
// against the whole rectangle ("float" placement); the derived layouts make rows, columns and
// grids. Padding and the gap between children are the layout's, set from the box's skin
// attributes. UI thread only.
#pragma once

#include <string>
#include <vector>

#include "platform/win_types.h"

namespace ui {

class Box;
class Control;

// The alignment values of the halign and valign attributes.
constexpr int32_t kAlignNear = 0;
constexpr int32_t kAlignCenter = 1;
constexpr int32_t kAlignFar = 2;

// How far positions and sizes summed over a box's children may reach either side of 0. A skin
// may list any number of children; with each of its numbers clamped when read and every sum
// over children held here, the layouts' arithmetic stays inside 32 bits.
constexpr int64_t kLayoutReach = int64_t{1} << 29;

class Layout {
 public:
  Layout();
  Layout(const Layout&) = delete;
  Layout& operator=(const Layout&) = delete;
  virtual ~Layout();

  // `padding` and `childmargin`; true when the name was handled.
  virtual bool SetAttribute(const std::wstring& name, const std::wstring& value);
  // Places the children in the rectangle (already inside the padding); returns the size used.
  virtual SIZE LayoutChildren(const std::vector<Control*>& children, RECT rect);
  // The size the children want, padding included.
  virtual SIZE FitSizeToChildren(const std::vector<Control*>& children, SIZE available);
  virtual RECT GetPadding() const;
  // Stores the padding (DPI-scaled when asked) and re-lays out the owner.
  virtual void SetPadding(RECT padding, bool scale);
  virtual int32_t GetChildMargin() const;
  // Stores the DPI-scaled gap and re-lays out the owner.
  virtual void SetChildMargin(int32_t margin);

  void SetOwner(Box* owner) { owner_ = owner; }

  // Places one visible child against the rectangle by its margin, size and alignment; returns
  // the size given, (0, 0) for an invisible child, which is left unchanged.
  static SIZE SetFloatPos(Control* child, RECT rect);

 protected:
  // A width raised to the minimum and, when the maximum is not negative, cut to the maximum.
  static int32_t LimitWidth(const Control* child, int32_t width);
  // A height raised to the minimum and cut to the maximum.
  static int32_t LimitHeight(const Control* child, int32_t height);
  // Whether the child takes part in the flow of a row, column or grid.
  static bool IsFlowChild(const Control* child);
  // The position of a size inside (low, high) by an alignment (0 near, 1 centre, 2 far); any
  // other alignment gives 0.
  static int32_t Align(int32_t align, int32_t low, int32_t high, int32_t size);
  // A sum over children held within +-kLayoutReach.
  static int32_t WithinReach(int64_t value);
  void RelayoutOwner() const;

  RECT padding_{0, 0, 0, 0};
  int32_t childMargin_ = 0;
  Box* owner_ = nullptr;  // borrowed: the box that owns this layout
};

}  // namespace ui
