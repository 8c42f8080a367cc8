#include "ui/window/window.h"

#include <algorithm>
#include <cwchar>

#include "platform/gdi/gdi.h"
#include "platform/win_error.h"
#include "platform/win_message.h"
#include "platform/win_monitor.h"
#include "platform/win_process.h"
#include "platform/win_window.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/render/auto_clip.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_resources.h"
#include "ui/window/timer_manager.h"
#include "ui/window/ui_messages.h"
#include "ui/window/windows_version.h"

namespace ui {

namespace {

// Where a superclassed window keeps its object.
constexpr wchar_t kWindowProperty[] = L"WndX";
// How long Close lets the root fade out before the window closes.
constexpr uint32_t kCloseDelayMs = 300;

HINSTANCE ModuleInstance() { return reinterpret_cast<HINSTANCE>(GetModuleHandleW(nullptr)); }

bool RegisteredOrExisting(ATOM atom) {
  return atom != 0 || GetLastError() == ERROR_CLASS_ALREADY_EXISTS;
}

// Moves one coordinate of a centred window back inside the work area.
int KeepInside(int position, int size, int low, int high) {
  if (position < low) return low;
  if (position + size > high) return high - size;
  return position;
}

}  // namespace

Window::Window() : previousWndProc_(DefWindowProcW) { MakeDefaultFont(); }

Window::~Window() {
  ReapControls();
  root_.reset();
  if (defaultFont_ != nullptr) DeleteObject(defaultFont_);
  classes_.clear();
  optionGroups_.clear();
  if (paintDC_ != nullptr) ReleaseDC(hwnd_, paintDC_);
  paintDC_ = nullptr;
  GlobalResources::RemoveWindow(this);
  const std::vector<Window*>& windows = GlobalResources::GetWindowList();
  if (!windows.empty()) SendMessageW(windows.back()->GetHWND(), UIMSG_LAST_WINDOW, 0, 0);
}

std::wstring Window::GetWindowClassName() const { return std::wstring(); }

std::wstring Window::GetSuperClassName() const { return std::wstring(); }

UINT Window::GetClassStyle() const { return 0; }

HWND Window::Create(HWND parent, const std::wstring& title, DWORD style, DWORD exStyle,
                    bool layered, const RECT& rect) {
  const bool registered =
      GetSuperClassName().empty() ? RegisterWindowClass() : RegisterSuperClass();
  if (!registered) return nullptr;
  layered_ = layered;
  const std::wstring className = GetWindowClassName();
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  const HWND made =
      CreateWindowExW(layered ? exStyle | WS_EX_LAYERED : exStyle, className.c_str(), title.c_str(),
                      style, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                      parent, nullptr, ModuleInstance(), this);
  // A window that refused its creation may have deleted itself with its native window.
  if (alive.expired()) return nullptr;
  hwnd_ = made;
  if (hwnd_ == nullptr) return nullptr;
  // The framework draws its own caption.
  const LONG created = GetWindowLongW(hwnd_, GWL_STYLE);
  if ((created & WS_CAPTION) != 0) SetWindowLongW(hwnd_, GWL_STYLE, created & ~WS_CAPTION);
  return hwnd_;
}

bool Window::RegisterWindowClass() {
  const std::wstring className = GetWindowClassName();
  WNDCLASSW wc{};
  wc.style = GetClassStyle();
  wc.lpfnWndProc = ClassWndProc;
  wc.hInstance = ModuleInstance();
  wc.hCursor = LoadCursorW(nullptr, IDC_ARROW);
  wc.lpszClassName = className.c_str();
  return RegisteredOrExisting(RegisterClassW(&wc));
}

bool Window::RegisterSuperClass() {
  const std::wstring superName = GetSuperClassName();
  WNDCLASSEXW wc{};
  wc.cbSize = sizeof(wc);
  if (!GetClassInfoExW(nullptr, superName.c_str(), &wc) &&
      !GetClassInfoExW(ModuleInstance(), superName.c_str(), &wc)) {
    return false;
  }
  previousWndProc_ = wc.lpfnWndProc;
  const std::wstring className = GetWindowClassName();
  wc.lpfnWndProc = ControlWndProc;
  wc.hInstance = ModuleInstance();
  wc.lpszClassName = className.c_str();
  return RegisteredOrExisting(RegisterClassExW(&wc));
}

LRESULT CALLBACK Window::ClassWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* window = nullptr;
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<LPCREATESTRUCTW>(lParam);
    window = static_cast<Window*>(create->lpCreateParams);
    window->hwnd_ = hwnd;
    SetWindowLongPtrW(hwnd, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(window));
  } else {
    window = reinterpret_cast<Window*>(GetWindowLongPtrW(hwnd, GWLP_USERDATA));
    if (msg == WM_NCDESTROY && window != nullptr) {
      const LRESULT result = CallWindowProcW(window->previousWndProc_, hwnd, msg, wParam, lParam);
      SetWindowLongPtrW(hwnd, GWLP_USERDATA, 0);
      window->OnWindowGone(hwnd);
      return result;
    }
  }
  if (window == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return window->DispatchMessageToWindow(msg, wParam, lParam);
}

LRESULT CALLBACK Window::ControlWndProc(HWND hwnd, UINT msg, WPARAM wParam, LPARAM lParam) {
  Window* window = nullptr;
  if (msg == WM_NCCREATE) {
    auto* create = reinterpret_cast<LPCREATESTRUCTW>(lParam);
    window = static_cast<Window*>(create->lpCreateParams);
    window->hwnd_ = hwnd;
    SetPropW(hwnd, kWindowProperty, reinterpret_cast<HANDLE>(window));
  } else {
    window = reinterpret_cast<Window*>(GetPropW(hwnd, kWindowProperty));
    if (msg == WM_NCDESTROY && window != nullptr) {
      const LRESULT result = CallWindowProcW(window->previousWndProc_, hwnd, msg, wParam, lParam);
      RemovePropW(hwnd, kWindowProperty);
      window->hwnd_ = nullptr;
      window->OnWindowGone(hwnd);
      return result;
    }
  }
  if (window == nullptr) return DefWindowProcW(hwnd, msg, wParam, lParam);
  return window->DispatchMessageToWindow(msg, wParam, lParam);
}

LRESULT Window::DispatchMessageToWindow(UINT msg, WPARAM wParam, LPARAM lParam) {
  // A window class of its own may still delete its object at once when the native window goes.
  const std::weak_ptr<base::WeakFlag> alive = GetWeakFlag();
  ++messagesOnStack_;
  const LRESULT result = HandleMessage(msg, wParam, lParam);
  if (alive.expired()) return result;
  if (--messagesOnStack_ == 0 && deleteWhenUnwound_) delete this;
  return result;
}

void Window::DeleteWhenUnwound() {
  if (messagesOnStack_ > 0) {
    deleteWhenUnwound_ = true;
    return;
  }
  delete this;
}

void Window::Close(UINT code) {
  if (!IsWindow(hwnd_)) return;
  if (root_ == nullptr || !IsWindows6xOrLater(0)) {
    PostMessageW(hwnd_, WM_CLOSE, code, 0);
    return;
  }
  root_->SetVisibleAnimated(false);
  TimerManager::GetInstance().AddTimer(
      GetWeakFlag(), [this, code] { PostMessageW(hwnd_, WM_CLOSE, code, 0); }, kCloseDelayMs, 1);
}

void Window::StartShowAnimation() {
  if (root_ == nullptr || !IsWindows6xOrLater(0)) return;
  AnimationPlayer* fade = root_->GetAnimations().SetFadeAlpha(true);
  windowAlpha_ = 0;
  // The fade drives the whole window's opacity instead of the root's.
  fade->SetCallback(MakeWeakCallback([this](int alpha) {
    windowAlpha_ = alpha;
    // The faded root may have been detached while its player runs on.
    if (root_ == nullptr) return;
    const RECT pos = root_->GetPos(true);
    InvalidateRect(hwnd_, &pos, FALSE);
    if (layered_) PostMessageW(hwnd_, WM_PAINT, 0, 0);
  }));
  root_->SetVisibleAnimated(true);
}

void Window::ShowWindow(bool show, bool takeFocus) {
  if (!IsWindow(hwnd_)) return;
  ::ShowWindow(hwnd_, !show ? SW_HIDE : (takeFocus ? SW_SHOWNORMAL : SW_SHOWNOACTIVATE));
}

void Window::OnWindowGone(HWND /*hwnd*/) {}

LRESULT Window::HandleMessage(UINT msg, WPARAM wParam, LPARAM lParam) {
  bool handled = false;
  const LRESULT result = RouteMessage(msg, wParam, lParam, handled);
  if (handled) return result;
  return CallWindowProcW(previousWndProc_, hwnd_, msg, wParam, lParam);
}

void Window::PaintWindow() {
  PAINTSTRUCT paint{};
  if (IsIconic(hwnd_) || root_ == nullptr || !renderContext_) {
    BeginPaint(hwnd_, &paint);
    EndPaint(hwnd_, &paint);
    return;
  }
  ResizeToAutoSizedRoot();
  RECT update{};
  GetUpdateRect(hwnd_, &update, FALSE);
  if (IsRectEmpty(&update) && !firstShow_) return;
  RECT client{};
  GetClientRect(hwnd_, &client);
  if (layered_) WidenAtScreenEdges(update);

  const HDC paintDc = BeginPaint(hwnd_, &paint);
  if (arrangePending_) {
    arrangePending_ = false;
    if (!IsRectEmpty(&client)) ArrangeTree(client);
  }
  if (firstShow_) {
    firstShow_ = false;
    StartShowAnimation();
  }
  if (renderContext_->Resize(client.right - client.left, client.bottom - client.top, true)) {
    renderContext_->SetRenderTransparent(!shadow_.IsAttached());
    update = client;
  }
  if (layered_) renderContext_->ClearAlpha(update, 0);
  {
    AutoClip clip(renderContext_.get(), update);
    root_->Paint(renderContext_.get(), update);
    root_->PaintChildren(renderContext_.get(), update);
  }
  if (layered_) RestoreAlpha(update);
  Present(paintDc, update, client);
  EndPaint(hwnd_, &paint);
}

void Window::ResizeToAutoSizedRoot() {
  if (!arrangePending_ || !root_->IsAutoSized() || !root_->NeedsArrange()) return;
  const SIZE size = MeasureAutoSizedRoot();
  RECT window{};
  GetWindowRect(hwnd_, &window);
  MoveWindow(hwnd_, window.left, window.top, size.cx, size.cy, TRUE);
}

SIZE Window::MeasureAutoSizedRoot() const {
  SIZE size = root_->MeasureSize(SIZE{99999, 99999});
  size.cx = std::max<LONG>(size.cx, root_->GetMinWidth());
  if (root_->GetMaxWidth() >= 0) size.cx = std::min<LONG>(size.cx, root_->GetMaxWidth());
  size.cy = std::max<LONG>(size.cy, root_->GetMinHeight());
  if (root_->GetMaxHeight() >= 0) size.cy = std::min<LONG>(size.cy, root_->GetMaxHeight());
  return size;
}

void Window::ArrangeTree(const RECT& client) {
  if (root_->NeedsArrange()) {
    root_->SetPos(client);
    return;
  }
  const FindControlProc needsArrange = [](Control* control, LPVOID) {
    return control->NeedsArrange() ? control : nullptr;
  };
  while (Control* control =
             root_->FindControl(needsArrange, nullptr, kFindVisible | kFindMeFirst, POINT{0, 0})) {
    control->SetPos(control->GetPos(true));
  }
}

void Window::WidenAtScreenEdges(RECT& update) const {
  RECT window{};
  GetWindowRect(hwnd_, &window);
  RECT client{};
  GetClientRect(hwnd_, &client);
  POINT origin{0, 0};
  ClientToScreen(hwnd_, &origin);
  const int left = GetSystemMetrics(SM_XVIRTUALSCREEN);
  const int top = GetSystemMetrics(SM_YVIRTUALSCREEN);
  const int right = left + GetSystemMetrics(SM_CXVIRTUALSCREEN);
  const int bottom = top + GetSystemMetrics(SM_CYVIRTUALSCREEN);
  if (window.left < left && update.left + origin.x <= left) update.left = client.left;
  if (window.top < top && update.top + origin.y <= top) update.top = client.top;
  if (window.right > right && update.right + origin.x >= right) update.right = client.right;
  if (window.bottom > bottom && update.bottom + origin.y >= bottom) update.bottom = client.bottom;
}

void Window::RestoreAlpha(const RECT& update) {
  // The cases that use the root's content rectangle need a container as the root.
  const Box* rootBox = dynamic_cast<const Box*>(root_.get());
  if (shadow_.IsAttached()) {
    if (rootBox == nullptr) return;
    const RECT content = rootBox->GetContentRect();
    RECT rect{};
    IntersectRect(&rect, &update, &content);
    const RECT padding = rootBox->GetLayout()->GetPadding();
    renderContext_->RestoreAlpha(
        rect, RECT{padding.left + 1, padding.top + 1, padding.right + 1, padding.bottom + 1}, 0);
    return;
  }
  const bool alphaFixBorder = alphaFixCorner_.left > 0 || alphaFixCorner_.top > 0 ||
                              alphaFixCorner_.right > 0 || alphaFixCorner_.bottom > 0;
  if (alphaFixBorder) {
    if (rootBox == nullptr) return;
    const RECT content = rootBox->GetContentRect();
    const RECT inner{content.left + alphaFixCorner_.left, content.top + alphaFixCorner_.top,
                     content.right - alphaFixCorner_.right,
                     content.bottom - alphaFixCorner_.bottom};
    RECT rect{};
    IntersectRect(&rect, &update, &inner);
    renderContext_->RestoreAlpha(rect, RECT{0, 0, 0, 0}, 0);
    return;
  }
  if (previousInitSize_.cx <= 0 || previousInitSize_.cy <= 0) return;
  // The area of the first initial size, centred in the window, is opaque content.
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const int halfWidth = (window.right - window.left) / 2;
  const int halfHeight = (window.bottom - window.top) / 2;
  const RECT content{halfWidth - previousInitSize_.cx / 2 + edging_.left,
                     halfHeight - previousInitSize_.cy / 2 + edging_.top,
                     halfWidth + previousInitSize_.cx / 2 - edging_.right,
                     halfHeight + previousInitSize_.cy / 2 - edging_.bottom};
  renderContext_->RestoreAlpha(content, RECT{0, 0, 0, 0}, 0);
}

void Window::Present(HDC paintDc, const RECT& update, const RECT& client) {
  if (!layered_) {
    ::BitBlt(paintDc, update.left, update.top, update.right - update.left,
             update.bottom - update.top, renderContext_->GetDC(), update.left, update.top, SRCCOPY);
    return;
  }
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const POINT topLeft{window.left, window.top};
  const SIZE size{client.right - client.left, client.bottom - client.top};
  const POINT sourceOrigin{0, 0};
  BLENDFUNCTION blend{AC_SRC_OVER, 0, static_cast<BYTE>(windowAlpha_), AC_SRC_ALPHA};
  UpdateLayeredWindow(hwnd_, nullptr, &topLeft, &size, renderContext_->GetDC(), &sourceOrigin, 0,
                      &blend, ULW_ALPHA);
}

void Window::Init(HWND hwnd) {
  hwnd_ = hwnd;
  paintDC_ = GetDC(hwnd);
  if (IRenderFactory* factory = GlobalResources::GetRenderFactory()) {
    renderContext_ = factory->CreateRenderContext();
  }
  GlobalResources::AddWindow(this);
  SendMessageW(hwnd_, UIMSG_LAST_WINDOW, 0, 0);
}

bool Window::AttachRootControl(Control* control) {
  SetFocusControl(nullptr);
  keyDown_ = nullptr;
  underMouse_ = nullptr;
  hover_ = nullptr;
  buttonDown_ = nullptr;
  touch_ = nullptr;
  pointer_ = nullptr;
  if (root_ != nullptr) {
    // The old tree may still be on the stack (a handler replacing its own window's content).
    root_->SetWindow(this, nullptr, false);
    AddDelayedDestroy(root_.release());
    PostMessageW(hwnd_, UIMSG_REAP_CONTROLS, 0, 0);
  }
  root_.reset(control);
  arrangePending_ = true;
  firstShow_ = true;
  if (control == nullptr) return false;
  control->SetWindow(this, control->GetParent(), true);
  RegisterControlNames(control);
  return true;
}

void Window::SetResourcePath(const std::wstring& path) {
  resourcePath_ = path;
  if (!resourcePath_.empty() && resourcePath_.back() != L'\\' && resourcePath_.back() != L'/') {
    resourcePath_ += L'\\';
  }
}

void Window::SetInitSize(int cx, int cy, bool scaleByDpi) {
  if (scaleByDpi) {
    cy = DpiScale::GetInstance().ScaleInt(cy);
    cx = DpiScale::GetInstance().ScaleInt(cx);
  }
  if (shadow_.IsAttached()) {
    const RECT& inset = shadow_.GetShadowCorner();
    cx += inset.left + inset.right;
    cy += inset.top + inset.bottom;
  }
  StoreInitSize(SIZE{cx, cy});
}

void Window::StoreInitSize(SIZE size) {
  if (initSize_.cx != 0 && initSize_.cy != 0) previousInitSize_ = initSize_;
  initSize_ = size;
  if (root_ == nullptr && hwnd_ != nullptr) {
    SetWindowPos(hwnd_, nullptr, 0, 0, size.cx, size.cy,
                 SWP_NOZORDER | SWP_NOMOVE | SWP_NOACTIVATE);
  }
}

void Window::CenterWindow() {
  RECT window{};
  GetWindowRect(hwnd_, &window);
  const HWND owner = GetWindow(hwnd_, GW_OWNER);
  MONITORINFO monitor{};
  monitor.cbSize = sizeof(monitor);
  GetMonitorInfoW(MonitorFromWindow(owner != nullptr ? owner : hwnd_, MONITOR_DEFAULTTONEAREST),
                  &monitor);
  const RECT& work = monitor.rcWork;
  RECT reference = work;
  if (owner != nullptr && !IsIconic(owner)) GetWindowRect(owner, &reference);
  const int width = window.right - window.left;
  const int height = window.bottom - window.top;
  const int x =
      KeepInside((reference.left + reference.right) / 2 - width / 2, width, work.left, work.right);
  const int y = KeepInside((reference.top + reference.bottom) / 2 - height / 2, height, work.top,
                           work.bottom);
  SetWindowPos(hwnd_, nullptr, x, y, 0, 0, SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
}

void Window::ForgetControl(Control* control) {
  for (Control** reference :
       {&keyDown_, &hover_, &underMouse_, &buttonDown_, &touch_, &pointer_, &focus_}) {
    if (*reference == control) *reference = nullptr;
  }
  if (!control->GetName().empty()) names_.erase(control->GetName());
}

void Window::RegisterControlNames(Control* subtree) {
  subtree->FindControl(RegisterName, this, 0, POINT{0, 0});
}

Control* Window::RegisterName(Control* control, LPVOID window) {
  if (!control->GetName().empty()) {
    static_cast<Window*>(window)->names_[control->GetName()] = control;
  }
  return nullptr;
}

Control* Window::FindControlByName(const std::wstring& name) const {
  const auto found = names_.find(name);
  return found == names_.end() ? nullptr : found->second;
}

Control* Window::MatchControlName(Control* control, LPVOID name) {
  const std::wstring& own = control->GetName();
  if (own.empty() || wcscasecmp(own.c_str(), static_cast<const wchar_t*>(name)) != 0) {
    return nullptr;
  }
  return control;
}

bool Window::RegisterOptionInGroup(const std::wstring& groupName, Control* control) {
  std::vector<Control*>& group = optionGroups_[groupName];
  if (std::find(group.begin(), group.end(), control) != group.end()) return false;
  group.push_back(control);
  return true;
}

void Window::UnregisterOptionFromGroup(const std::wstring& groupName, Control* control) {
  const auto found = optionGroups_.find(groupName);
  if (found == optionGroups_.end()) return;
  std::vector<Control*>& group = found->second;
  const auto member = std::find(group.begin(), group.end(), control);
  if (member != group.end()) group.erase(member);
  if (group.empty()) optionGroups_.erase(found);
}

const std::vector<Control*>* Window::GetOptionGroup(const std::wstring& groupName) const {
  const auto found = optionGroups_.find(groupName);
  return found == optionGroups_.end() ? nullptr : &found->second;
}

void Window::AddClass(const std::wstring& name, const std::wstring& attributes) {
  classes_[name] = attributes;
}

std::wstring Window::GetClassAttributes(const std::wstring& name) const {
  const auto found = classes_.find(name);
  return found == classes_.end() ? std::wstring() : found->second;
}

void Window::AddMessageFilter(IUIMessageFilter* filter) { messageFilters_.push_back(filter); }

void Window::RemoveMessageFilter(IUIMessageFilter* filter) {
  const auto found = std::find(messageFilters_.begin(), messageFilters_.end(), filter);
  if (found != messageFilters_.end()) messageFilters_.erase(found);
}

void Window::AddDelayedDestroy(Control* control) { delayedDestroy_.emplace_back(control); }

void Window::ReapControls() {
  // Deleting a control may reach back into the window; work on a list of our own.
  std::vector<std::unique_ptr<Control>> doomed;
  doomed.swap(delayedDestroy_);
  for (std::unique_ptr<Control>& control : doomed) control.reset();  // in the order of removal
}

void Window::MakeDefaultFont() {
  LOGFONTW logFont{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
  logFont.lfCharSet = DEFAULT_CHARSET;
  const std::wstring& face = GlobalResources::GetDefaultWindowFontFace();
  constexpr size_t kFaceCapacity = sizeof(logFont.lfFaceName) / sizeof(logFont.lfFaceName[0]);
  if (!face.empty() && face.size() < kFaceCapacity) {
    std::wcsncpy(logFont.lfFaceName, face.c_str(), kFaceCapacity);
  }
  defaultFont_ = CreateFontIndirectW(&logFont);
  defaultFontFace_ = logFont.lfFaceName;
  defaultFontSize_ = -logFont.lfHeight;
  defaultFontBold_ = logFont.lfWeight >= FW_BOLD;
  defaultFontUnderline_ = logFont.lfUnderline != 0;
  defaultFontItalic_ = logFont.lfItalic != 0;
}

}  // namespace ui
