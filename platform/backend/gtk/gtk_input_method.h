// The input method of one native top-level window: a GTK input context whose preedit and
// commit reports become the window's composition messages. Event thread only.
#pragma once

#include <gtk/gtk.h>

#include <string>
#include <vector>

#include "platform/win_types.h"

namespace platform {

class GtkInputMethod {
 public:
  explicit GtkInputMethod(HWND hwnd);
  ~GtkInputMethod();
  GtkInputMethod(const GtkInputMethod&) = delete;
  GtkInputMethod& operator=(const GtkInputMethod&) = delete;

  // The native window whose keys the context reads (once it exists).
  void SetClientWindow(GdkWindow* window);
  void SetFocused(bool focused);
  // The composition shows at this point (client coordinates).
  void PlaceAt(const POINT& client);

  // Offers a key event; true when the input method took it. Its reports during the call are
  // held until Flush, so that the key's own message is posted first.
  bool Filter(GdkEventKey& event);
  // Posts the held reports, a result always before the end of its composition.
  void Flush();
  // A preedit is open: keys belong to the input method.
  bool composing() const { return preediting_; }

 private:
  struct Report {
    enum Kind { kStart, kChange, kCommit, kEnd } kind;
    std::wstring text;
    int cursor = 0;
  };
  void Take(Report report);  // held while filtering, else posted now
  void Post(const Report& report);

  static void OnPreeditStart(GtkIMContext* context, gpointer self);
  static void OnPreeditChanged(GtkIMContext* context, gpointer self);
  static void OnPreeditEnd(GtkIMContext* context, gpointer self);
  static void OnCommit(GtkIMContext* context, gchar* text, gpointer self);

  const HWND hwnd_;
  GtkIMContext* const context_;
  bool preediting_ = false;
  bool filtering_ = false;
  std::vector<Report> held_;
};

}  // namespace platform
