// One native GTK top-level window showing a window's pixels. Event thread only: created,
// changed and destroyed there; its signals arrive there and go to the input translator.
#pragma once

#include <gtk/gtk.h>

#include <cstdint>
#include <string>
#include <vector>

#include "platform/backend/display_backend.h"
#include "platform/backend/gtk/gtk_backdrop.h"
#include "platform/backend/gtk/gtk_input_method.h"
#include "platform/win_types.h"

namespace platform {

class GtkInputTranslator;

class GtkTopLevel {
 public:
  // `input` is borrowed and outlives the window.
  GtkTopLevel(HWND hwnd, GtkInputTranslator* input);
  ~GtkTopLevel();
  GtkTopLevel(const GtkTopLevel&) = delete;
  GtkTopLevel& operator=(const GtkTopLevel&) = delete;

  GtkWindow* native() const { return GTK_WINDOW(window_); }
  GtkInputMethod& inputMethod() { return inputMethod_; }
  GdkWindow* gdkWindow() const { return gtk_widget_get_window(window_); }

  void Show(bool visible);
  // Asks for the rectangle (screen coordinates); the echo of the request is not reported back.
  void Place(const RECT& rect);
  void SetTitle(const std::wstring& title);
  void SetOwner(GtkTopLevel* owner);
  // The icons the desktop shows for the window; with none, GTK's default.
  void SetIcons(const WindowIcons& icons);
  // Cuts the window, its pixels and its input, to `shape` (window coordinates, copied); null
  // for the whole rectangle. Points outside the shape belong to what lies below.
  void SetShape(cairo_region_t* shape);
  // Shows the window as a tooltip: no focus, no task bar entry. Before it is first shown.
  void MakeTooltip();
  // Raises and focuses the window unless it has the focus already.
  void Activate();
  // Iconifies the window, or brings it back; the window manager's answer arrives as a window
  // state change.
  void Minimise(bool minimised);
  // Copies `dirty` (client coordinates) of a premultiplied BGRA image of width x height with
  // the given stride, and redraws it. A new size replaces the whole copy.
  void StorePixels(const uint8_t* pixels, int stride, int width, int height, const RECT& dirty);
  // True when a native configure brings a geometry the window layer must adopt; false for the
  // echo of the window layer's own request.
  bool TakeConfigure(const RECT& native);
  // An interactive move (HTCAPTION) or size (an HT* border) with the given press.
  void BeginDrag(int hitTest, int button, int rootX, int rootY, guint32 time);

 private:
  static gboolean OnDraw(GtkWidget* widget, cairo_t* cr, gpointer self);
  static gboolean OnConfigure(GtkWidget* widget, GdkEventConfigure* event, gpointer self);
  static gboolean OnButton(GtkWidget* widget, GdkEventButton* event, gpointer self);
  static gboolean OnMotion(GtkWidget* widget, GdkEventMotion* event, gpointer self);
  static gboolean OnScroll(GtkWidget* widget, GdkEventScroll* event, gpointer self);
  static gboolean OnKey(GtkWidget* widget, GdkEventKey* event, gpointer self);
  static gboolean OnFocusIn(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  static gboolean OnFocusOut(GtkWidget* widget, GdkEventFocus* event, gpointer self);
  static void OnRealize(GtkWidget* widget, gpointer self);
  static gboolean OnDelete(GtkWidget* widget, GdkEvent* event, gpointer self);
  static gboolean OnWindowState(GtkWidget* widget, GdkEventWindowState* event, gpointer self);

  const HWND hwnd_;
  GtkInputTranslator* const input_;
  GtkInputMethod inputMethod_;
  GtkWidget* window_ = nullptr;
  std::vector<uint8_t> pixels_;  // the presented copy, width_ * 4 per row
  int width_ = 0;
  int height_ = 0;
  RECT requested_{};  // the last geometry asked for
  bool requestPending_ = false;
  RECT native_{};  // the last geometry the display reported
  GtkBackdrop backdrop_;
};

}  // namespace platform
