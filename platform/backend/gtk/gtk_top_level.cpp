/*
 * Keeps a private copy of a window's pixels and paints it into an undecorated GTK window.
 * StorePixels fills the copy and queues a redraw; OnDraw later puts it on the screen. The static
 * signal handlers get the object as their data pointer and pass input on to the translator.
 * Geometry runs both ways: Place records a request, and TakeConfigure uses that record to tell the
 * request's echoes from changes made by the user or the desktop.
 */
#include "platform/backend/gtk/gtk_top_level.h"

#include <algorithm>
#include <cstring>

#include "platform/backend/gtk/gtk_icon_pixbuf.h"
#include "platform/backend/gtk/gtk_input_translator.h"
#include "platform/kernel/utf_convert.h"
#include "platform/win_message.h"

namespace platform {

namespace {

bool SameRect(const RECT& a, const RECT& b) {
  return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// The default covers HTBOTTOMRIGHT and any code not listed, so the caller has to sort out
// HTCAPTION first.
GdkWindowEdge EdgeFor(int hitTest) {
  switch (hitTest) {
    case HTLEFT:
      return GDK_WINDOW_EDGE_WEST;
    case HTRIGHT:
      return GDK_WINDOW_EDGE_EAST;
    case HTTOP:
      return GDK_WINDOW_EDGE_NORTH;
    case HTTOPLEFT:
      return GDK_WINDOW_EDGE_NORTH_WEST;
    case HTTOPRIGHT:
      return GDK_WINDOW_EDGE_NORTH_EAST;
    case HTBOTTOM:
      return GDK_WINDOW_EDGE_SOUTH;
    case HTBOTTOMLEFT:
      return GDK_WINDOW_EDGE_SOUTH_WEST;
    default:
      return GDK_WINDOW_EDGE_SOUTH_EAST;
  }
}

}  // namespace

GtkTopLevel::GtkTopLevel(HWND hwnd, GtkInputTranslator* input)
    : hwnd_(hwnd), input_(input), inputMethod_(hwnd), window_(gtk_window_new(GTK_WINDOW_TOPLEVEL)) {
  // Our own reference keeps window_ a valid object through gtk_widget_destroy, until the
  // destructor's unref.
  g_object_ref_sink(window_);
  // The window layer draws its own frame and answers hit-tests for it.
  gtk_window_set_decorated(GTK_WINDOW(window_), FALSE);
  // GTK then paints no theme background, and OnDraw supplies everything.
  gtk_widget_set_app_paintable(window_, TRUE);
  GdkScreen* screen = gtk_widget_get_screen(window_);
  // The visual has to be chosen before the window is realized; a later change would not reach the
  // existing native window.
  GdkVisual* rgba = gdk_screen_get_rgba_visual(screen);
  // Per-pixel alpha only shows through a compositor; without one the pixels are opaque.
  if (rgba && gdk_screen_is_composited(screen)) gtk_widget_set_visual(window_, rgba);
  // GDK delivers only the kinds of event asked for here, so a new input handler may need its mask
  // added.
  gtk_widget_add_events(window_, GDK_POINTER_MOTION_MASK | GDK_BUTTON_PRESS_MASK |
                                     GDK_BUTTON_RELEASE_MASK | GDK_SCROLL_MASK |
                                     GDK_KEY_PRESS_MASK | GDK_KEY_RELEASE_MASK |
                                     GDK_FOCUS_CHANGE_MASK | GDK_STRUCTURE_MASK);
  g_signal_connect(window_, "draw", G_CALLBACK(OnDraw), this);
  g_signal_connect(window_, "configure-event", G_CALLBACK(OnConfigure), this);
  g_signal_connect(window_, "button-press-event", G_CALLBACK(OnButton), this);
  g_signal_connect(window_, "button-release-event", G_CALLBACK(OnButton), this);
  g_signal_connect(window_, "motion-notify-event", G_CALLBACK(OnMotion), this);
  g_signal_connect(window_, "scroll-event", G_CALLBACK(OnScroll), this);
  g_signal_connect(window_, "key-press-event", G_CALLBACK(OnKey), this);
  g_signal_connect(window_, "key-release-event", G_CALLBACK(OnKey), this);
  // The focus handlers run after GTK's own, when the window has already updated its focus state.
  g_signal_connect_after(window_, "focus-in-event", G_CALLBACK(OnFocusIn), this);
  g_signal_connect_after(window_, "focus-out-event", G_CALLBACK(OnFocusOut), this);
  g_signal_connect(window_, "realize", G_CALLBACK(OnRealize), this);
  g_signal_connect(window_, "delete-event", G_CALLBACK(OnDelete), this);
  g_signal_connect(window_, "window-state-event", G_CALLBACK(OnWindowState), this);
}

// The order matters: with the handlers disconnected first, destroying the widget cannot call back
// into this object, and the input method lets go of the GdkWindow before it disappears. The unref
// matches the constructor's ref_sink.
GtkTopLevel::~GtkTopLevel() {
  g_signal_handlers_disconnect_by_data(window_, this);
  inputMethod_.SetClientWindow(nullptr);
  gtk_widget_destroy(window_);
  g_object_unref(window_);
}

void GtkTopLevel::Show(bool visible) {
  if (visible) {
    // The backdrop must be captured before the window is mapped, or the window itself would be in
    // the picture. A repeated Show(true) skips the capture for the same reason.
    if (!gtk_widget_get_visible(window_)) {
      backdrop_.Capture(gtk_widget_get_screen(window_), requested_);
    }
    gtk_widget_show(window_);
  } else {
    gtk_widget_hide(window_);
    backdrop_.Forget();
  }
}

void GtkTopLevel::Place(const RECT& rect) {
  if (SameRect(rect, native_)) return;  // already there: no configure would confirm it
  // Recorded before GTK is asked, so that TakeConfigure can recognise the configures that answer
  // this request.
  requested_ = rect;
  requestPending_ = true;
  gtk_window_move(native(), rect.left, rect.top);
  // GTK accepts only positive sizes, so an empty or inverted rectangle is asked for as 1 in that
  // direction.
  gtk_window_resize(native(), std::max<int>(1, rect.right - rect.left),
                    std::max<int>(1, rect.bottom - rect.top));
}

void GtkTopLevel::SetTitle(const std::wstring& title) {
  gtk_window_set_title(native(), WideToUtf8(title).c_str());
}

void GtkTopLevel::SetOwner(GtkTopLevel* owner) {
  gtk_window_set_transient_for(native(), owner ? owner->native() : nullptr);
}

void GtkTopLevel::SetIcons(const WindowIcons& icons) {
  GList* list = nullptr;
  for (const auto& pixels : {icons.big, icons.small}) {
    if (!pixels) continue;
    // The list takes over the pixbuf's reference, which g_list_free_full drops below.
    if (GdkPixbuf* pixbuf = PixbufOf(*pixels)) list = g_list_append(list, pixbuf);
  }
  gtk_window_set_icon_list(native(), list);  // takes its own references
  g_list_free_full(list, g_object_unref);
}

void GtkTopLevel::SetShape(cairo_region_t* shape) {
  // GTK keeps its own copy, applied now or when the native window is realized.
  gtk_widget_shape_combine_region(window_, shape);
  gtk_widget_input_shape_combine_region(window_, shape);
  // GDK hands a changed shape to the display with the next frame it paints.
  gtk_widget_queue_draw(window_);
}

void GtkTopLevel::MakeTooltip() {
  gtk_window_set_type_hint(native(), GDK_WINDOW_TYPE_HINT_TOOLTIP);
  gtk_window_set_accept_focus(native(), FALSE);
  gtk_window_set_focus_on_map(native(), FALSE);
  gtk_window_set_skip_taskbar_hint(native(), TRUE);
  gtk_window_set_skip_pager_hint(native(), TRUE);
}

void GtkTopLevel::Activate() {
  // Presenting a hidden window would show it, so a hidden one is left alone.
  if (gtk_widget_get_visible(window_) && !gtk_window_is_active(native())) {
    gtk_window_present(native());
  }
}

void GtkTopLevel::Minimise(bool minimised) {
  if (minimised) {
    gtk_window_iconify(native());
  } else {
    gtk_window_deiconify(native());
  }
}

void GtkTopLevel::StorePixels(const uint8_t* pixels, int stride, int width, int height,
                              const RECT& dirty) {
  RECT area = dirty;
  // Rows of the old size do not line up with the new width, so the copy starts afresh and takes
  // the whole image, whatever dirty says.
  if (width != width_ || height != height_) {
    width_ = width;
    height_ = height;
    pixels_.assign(static_cast<size_t>(width) * height * 4, 0);
    area = RECT{0, 0, width, height};
  }
  // Keeps the copy inside both buffers: with width 800, a dirty span of 780 to 850 becomes 780 to
  // 800, or 80 bytes per row. Right and bottom are clamped from the new left and top, so an
  // inverted rectangle ends up empty instead of giving a negative size.
  area.left = std::clamp<LONG>(area.left, 0, width);
  area.right = std::clamp<LONG>(area.right, area.left, width);
  area.top = std::clamp<LONG>(area.top, 0, height);
  area.bottom = std::clamp<LONG>(area.bottom, area.top, height);
  const size_t rowBytes = static_cast<size_t>(area.right - area.left) * 4;
  for (LONG y = area.top; y < area.bottom; ++y) {
    // Our rows are packed while the source's are stride bytes apart. With width 800, row 2 and
    // left 10, the target offset is (2 * 800 + 10) * 4 = 6440 and the source offset is 2 * stride
    // + 40.
    std::memcpy(&pixels_[(static_cast<size_t>(y) * width + area.left) * 4],
                pixels + static_cast<size_t>(y) * stride + area.left * 4, rowBytes);
  }
  gtk_widget_queue_draw_area(window_, area.left, area.top, area.right - area.left,
                             area.bottom - area.top);
}

// After Place(A) and Place(B), a configure for A differs from requested_ and is swallowed, and the
// one for B ends the wait but is still our own echo. The next configure returns true. native_
// follows them all, since Place compares against it.
bool GtkTopLevel::TakeConfigure(const RECT& native) {
  native_ = native;
  if (requestPending_) {
    // Configures older than the last request are stale echoes; the matching one ends them.
    if (SameRect(native, requested_)) requestPending_ = false;
    return false;
  }
  return true;
}

// A request still pending would make TakeConfigure swallow the configures of the drag, and the
// window layer would not learn the new geometry.
void GtkTopLevel::BeginDrag(int hitTest, int button, int rootX, int rootY, guint32 time) {
  requestPending_ = false;  // the user's geometry wins from here on
  if (hitTest == HTCAPTION) {
    gtk_window_begin_move_drag(native(), button, rootX, rootY, time);
  } else {
    gtk_window_begin_resize_drag(native(), EdgeFor(hitTest), button, rootX, rootY, time);
  }
}

gboolean GtkTopLevel::OnDraw(GtkWidget*, cairo_t* cr, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  // SOURCE replaces what is there, alpha included, so transparent pixels really clear the window.
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  // Nothing has been stored yet, so the window is painted fully transparent.
  if (self->width_ <= 0 || self->height_ <= 0) {
    cairo_set_source_rgba(cr, 0, 0, 0, 0);
    cairo_paint(cr);
    return TRUE;
  }
  // Without a compositor the pixels blend over what was below the window when it was shown.
  if (self->backdrop_.Paint(cr)) cairo_set_operator(cr, CAIRO_OPERATOR_OVER);
  // The surface borrows pixels_ without copying, so it must be gone before StorePixels can
  // reallocate the buffer; it is destroyed within this call.
  cairo_surface_t* image = cairo_image_surface_create_for_data(
      self->pixels_.data(), CAIRO_FORMAT_ARGB32, self->width_, self->height_, self->width_ * 4);
  cairo_set_source_surface(cr, image, 0, 0);
  cairo_paint(cr);  // outside the pixels: transparent
  cairo_surface_destroy(image);
  return TRUE;
}

gboolean GtkTopLevel::OnConfigure(GtkWidget*, GdkEventConfigure* event, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  const RECT rect{event->x, event->y, event->x + event->width, event->y + event->height};
  if (self->TakeConfigure(rect)) self->input_->Configure(self->hwnd_, rect);
  // FALSE lets GTK's own configure handling run, which keeps its record of the window size up to
  // date.
  return FALSE;
}

gboolean GtkTopLevel::OnButton(GtkWidget*, GdkEventButton* event, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->input_->Button(self->hwnd_, *event);
  return TRUE;
}

gboolean GtkTopLevel::OnMotion(GtkWidget*, GdkEventMotion* event, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->input_->Motion(self->hwnd_, *event);
  return TRUE;
}

gboolean GtkTopLevel::OnScroll(GtkWidget*, GdkEventScroll* event, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->input_->Scroll(self->hwnd_, *event);
  return TRUE;
}

gboolean GtkTopLevel::OnKey(GtkWidget*, GdkEventKey* event, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->input_->Key(self->hwnd_, *event, self->inputMethod_);
  // TRUE for every key keeps GTK's own key handling, such as moving the focus, away from it.
  return TRUE;
}

gboolean GtkTopLevel::OnFocusIn(GtkWidget*, GdkEventFocus*, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->inputMethod_.SetFocused(true);
  self->input_->FocusIn(self->hwnd_);
  return FALSE;
}

gboolean GtkTopLevel::OnFocusOut(GtkWidget*, GdkEventFocus*, gpointer data) {
  static_cast<GtkTopLevel*>(data)->inputMethod_.SetFocused(false);
  return FALSE;
}

// The GdkWindow exists only once the widget is realized, so the input method cannot be given it in
// the constructor.
void GtkTopLevel::OnRealize(GtkWidget* widget, gpointer data) {
  static_cast<GtkTopLevel*>(data)->inputMethod_.SetClientWindow(gtk_widget_get_window(widget));
}

gboolean GtkTopLevel::OnDelete(GtkWidget*, GdkEvent*, gpointer data) {
  auto* self = static_cast<GtkTopLevel*>(data);
  self->input_->CloseRequested(self->hwnd_);
  return TRUE;  // the window procedure decides; the native window stays until destroyed
}

gboolean GtkTopLevel::OnWindowState(GtkWidget*, GdkEventWindowState* event, gpointer data) {
  // Other state changes, such as maximising or focus, arrive here too; without this test they
  // would repeat the minimised state as if it were news.
  if ((event->changed_mask & GDK_WINDOW_STATE_ICONIFIED) != 0) {
    auto* self = static_cast<GtkTopLevel*>(data);
    self->input_->MinimisedByDesktop(self->hwnd_,
                                     (event->new_window_state & GDK_WINDOW_STATE_ICONIFIED) != 0);
  }
  return FALSE;
}

}  // namespace platform
