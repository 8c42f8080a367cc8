// The borderless popup window of a combo: it opens below (or above) the combo, hosts the
// combo's list while it is open, hands the list back and closes when the focus leaves it, and
// deletes itself when its native window is gone. UI thread only.
#pragma once

#include <string>

#include "ui/window/window.h"

namespace ui {

class Combo;

class CComboWnd : public Window {
 public:
  std::wstring GetWindowClassName() const override;
  // Clears the combo's popup, repaints the combo and deletes this object.
  void OnWindowGone(HWND hwnd) override;
  LRESULT HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) override;

  using Window::Init;
  // Records the combo and opens the popup at its place; false when the window could not be
  // made.
  bool Init(Combo* owner);
  // For a combo that is being destroyed: hands its list back at once and closes the window
  // soon after, without telling the combo.
  void CloseForGoneOwner();

 private:
  // The popup's rectangle in screen coordinates: below the combo, or above it when asked or
  // when below would cross the bottom of the work area.
  RECT PopupRect() const;
  // Takes the combo's list out of the popup (without deleting it) and detaches it.
  void ReturnDropList();

  Combo* owner_ = nullptr;  // borrowed: the combo that opened the popup
  bool closing_ = false;
};

}  // namespace ui
