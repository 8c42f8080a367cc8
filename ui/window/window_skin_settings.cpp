#include "ui/window/window_skin_settings.h"

#include <cwchar>

#include "platform/win_monitor.h"
#include "platform/win_window.h"
#include "ui/render/attribute_numbers.h"
#include "ui/resources/lang_string_table.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/markup_node.h"
#include "ui/window/window.h"

namespace ui {

namespace {

SIZE ReadSize(const std::wstring& value) {
  LONG numbers[2];
  ReadAttributeNumbers(value, numbers, 2);
  return SIZE{numbers[0], numbers[1]};
}

RECT ScaledRect(const std::wstring& value) {
  RECT rect = ReadAttributeRect(value);
  DpiScale::GetInstance().ScaleRect(rect);
  return rect;
}

}  // namespace

void WindowSkinSettings::Apply(MarkupNode& node, Window& window) {
  for (int i = 0; i < node.GetAttributeCount(); ++i) {
    ApplyOne(node.GetAttributeName(i), node.GetAttributeValue(i), window);
  }
}

void WindowSkinSettings::ApplyOne(const std::wstring& name, const std::wstring& value,
                                  Window& window) {
  const DpiScale& dpi = DpiScale::GetInstance();
  if (name == L"size") {
    const SIZE size = ReadSize(value);
    window.SetInitSize(size.cx, size.cy, true);
  } else if (name == L"edging") {
    window.SetEdging(ScaledRect(value));
  } else if (name == L"expand") {
    Expand(value, window);
  } else if (name == L"heightpercent") {
    HeightPercent(value, window);
  } else if (name == L"sizebox") {
    window.SetSizeBox(ReadAttributeRect(value));
  } else if (name == L"caption") {
    window.SetCaptionRect(ScaledRect(value));
  } else if (name == L"textid") {
    SetWindowTextW(window.GetHWND(), LangStringTable::GetInstance().GetText(value).c_str());
  } else if (name == L"roundcorner") {
    const SIZE size = ReadSize(value);
    window.SetRoundCorner(SIZE{dpi.ScaleInt(size.cx), dpi.ScaleInt(size.cy)});
  } else if (name == L"mininfo") {
    window.SetMinInfo(LimitSize(value, window));
  } else if (name == L"maxinfo") {
    window.SetMaxInfo(LimitSize(value, window));
  } else if (name == L"shadowattached") {
    window.GetShadow().SetAttached(value == L"true");
  } else if (name == L"shadowimage") {
    window.GetShadow().SetShadowImage(value);
  } else if (name == L"shadowcorner") {
    window.GetShadow().SetShadowCorner(ReadAttributeRect(value));
  } else if (name == L"alphafixcorner" || name == L"custom_shadow") {
    window.SetAlphaFixCorner(ScaledRect(value));
  }
}

RECT WindowSkinSettings::AttachedInset(const Window& window) {
  if (!window.GetShadow().IsAttached()) return RECT{0, 0, 0, 0};
  return window.GetShadow().GetShadowCorner();
}

SIZE WindowSkinSettings::LimitSize(const std::wstring& value, const Window& window) {
  const DpiScale& dpi = DpiScale::GetInstance();
  const SIZE read = ReadSize(value);
  const RECT inset = AttachedInset(window);
  SIZE size{dpi.ScaleInt(read.cx), dpi.ScaleInt(read.cy)};
  if (size.cx != 0) size.cx += inset.left + inset.right;
  if (size.cy != 0) size.cy += inset.top + inset.bottom;
  return size;
}

void WindowSkinSettings::Expand(const std::wstring& value, Window& window) {
  HWND owner = GetWindow(window.GetHWND(), GW_OWNER);
  while (owner != nullptr) {
    const HWND up = GetParent(owner);
    if (up == nullptr) break;
    owner = up;
  }
  const Window* ownerWindow = owner ? GlobalResources::FindWindowByHandle(owner) : nullptr;
  if (ownerWindow == nullptr) return;
  RECT ownerRect{};
  GetWindowRect(owner, &ownerRect);
  const SIZE less = ReadSize(value);
  const RECT ownerInset = AttachedInset(*ownerWindow);
  const RECT inset = AttachedInset(window);
  window.StoreInitSize(SIZE{(ownerRect.right - ownerRect.left) - ownerInset.left -
                                ownerInset.right - less.cx + inset.left + inset.right,
                            (ownerRect.bottom - ownerRect.top) - ownerInset.top -
                                ownerInset.bottom - less.cy + inset.top + inset.bottom});
}

void WindowSkinSettings::HeightPercent(const std::wstring& value, Window& window) {
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(window.GetHWND(), MONITOR_DEFAULTTOPRIMARY), &monitor);
  const double fraction = std::wcstod(value.c_str(), nullptr);
  int height = static_cast<int>((monitor.rcWork.bottom - monitor.rcWork.top) * fraction);
  const RECT inset = AttachedInset(window);
  const LONG insetHeight = inset.top + inset.bottom;
  const LONG minHeight = window.GetMinInfo().cy == 0 ? 0 : window.GetMinInfo().cy - insetHeight;
  const LONG maxHeight = window.GetMaxInfo().cy == 0 ? 0 : window.GetMaxInfo().cy - insetHeight;
  if (minHeight != 0 && height < minHeight) height = minHeight;
  if (maxHeight != 0 && height > maxHeight) height = maxHeight;
  const SIZE current = window.GetInitSize();
  const LONG width = current.cx != 0 ? current.cx : inset.left + inset.right;
  window.StoreInitSize(SIZE{width, height + insetHeight});
}

}  // namespace ui
