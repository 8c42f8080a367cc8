/*
 * Turns the signals of a GTK input context into calls on InputComposition for one window. Each
 * signal handler builds a Report and gives it to Take, which posts it at once or, while Filter is
 * running, puts it in held_. The caller of Filter must therefore call Flush afterwards, once it
 * has posted the key's own message, or the held reports stay behind.
 */
#include "platform/backend/gtk/gtk_input_method.h"

#include "platform/kernel/utf_convert.h"
#include "platform/user/input_composition.h"

namespace platform {

GtkInputMethod::GtkInputMethod(HWND hwnd) : hwnd_(hwnd), context_(gtk_im_multicontext_new()) {
  g_signal_connect(context_, "preedit-start", G_CALLBACK(OnPreeditStart), this);
  g_signal_connect(context_, "preedit-changed", G_CALLBACK(OnPreeditChanged), this);
  g_signal_connect(context_, "preedit-end", G_CALLBACK(OnPreeditEnd), this);
  g_signal_connect(context_, "commit", G_CALLBACK(OnCommit), this);
}

GtkInputMethod::~GtkInputMethod() {
  // The handlers carry this as their data, so they are cut off first: anything the context emits
  // while it is reset or released no longer reaches a dying object.
  g_signal_handlers_disconnect_by_data(context_, this);
  gtk_im_context_set_client_window(context_, nullptr);
  g_object_unref(context_);
}

void GtkInputMethod::SetClientWindow(GdkWindow* window) {
  gtk_im_context_set_client_window(context_, window);
}

void GtkInputMethod::SetFocused(bool focused) {
  if (focused) {
    gtk_im_context_focus_in(context_);
  } else {
    gtk_im_context_focus_out(context_);
  }
}

void GtkInputMethod::PlaceAt(const POINT& client) {
  const GdkRectangle area{client.x, client.y, 0, 0};
  gtk_im_context_set_cursor_location(context_, &area);
}

bool GtkInputMethod::Filter(GdkEventKey& event) {
  filtering_ = true;
  const bool taken = gtk_im_context_filter_keypress(context_, &event) != FALSE;
  filtering_ = false;
  return taken;
}

void GtkInputMethod::Flush() {
  // Input methods may end the preedit before committing its text; the end waits for the
  // commit so the window sees the result inside its composition.
  bool endHeld = false;
  // Example: held end, empty change, commit. The end is set aside, the empty change is dropped,
  // the commit is posted and the end follows it. If a new start comes instead, the held end is
  // posted before it, so two compositions do not overlap.
  for (const Report& report : held_) {
    if (report.kind == Report::kEnd) {
      endHeld = true;
      continue;
    }
    if (endHeld && report.kind == Report::kChange && report.text.empty()) continue;
    if (endHeld && report.kind != Report::kCommit) {
      Post(Report{Report::kEnd, {}, 0});
      endHeld = false;
    }
    Post(report);
  }
  if (endHeld) Post(Report{Report::kEnd, {}, 0});
  held_.clear();
}

void GtkInputMethod::Take(Report report) {
  if (filtering_) {
    held_.push_back(std::move(report));
  } else {
    Post(report);
  }
}

void GtkInputMethod::Post(const Report& report) {
  InputComposition& composition = InputComposition::GetInstance();
  switch (report.kind) {
    case Report::kStart:
      composition.Start(hwnd_);
      break;
    case Report::kChange:
      composition.Change(hwnd_, report.text, report.cursor);
      break;
    case Report::kCommit:
      composition.Commit(hwnd_, report.text);
      break;
    case Report::kEnd:
      composition.End(hwnd_);
      break;
  }
}

void GtkInputMethod::OnPreeditStart(GtkIMContext*, gpointer data) {
  auto* self = static_cast<GtkInputMethod*>(data);
  self->preediting_ = true;
  self->Take(Report{Report::kStart, {}, 0});
}

void GtkInputMethod::OnPreeditChanged(GtkIMContext* context, gpointer data) {
  auto* self = static_cast<GtkInputMethod*>(data);
  gchar* utf8 = nullptr;
  gint cursor = 0;
  gtk_im_context_get_preedit_string(context, &utf8, nullptr, &cursor);
  std::wstring text = Utf8ToWide(utf8 ? utf8 : "");
  g_free(utf8);
  // A non-empty text counts as an open preedit even without a start signal; an empty one matters
  // only if it clears a preedit that is open.
  if (text.empty() && !self->preediting_) return;  // nothing was composed
  self->preediting_ = true;
  // Pango counts characters, as the wide string does.
  self->Take(Report{Report::kChange, std::move(text), cursor});
}

void GtkInputMethod::OnPreeditEnd(GtkIMContext*, gpointer data) {
  auto* self = static_cast<GtkInputMethod*>(data);
  self->preediting_ = false;
  self->Take(Report{Report::kEnd, {}, 0});
}

void GtkInputMethod::OnCommit(GtkIMContext*, gchar* text, gpointer data) {
  static_cast<GtkInputMethod*>(data)->Take(Report{Report::kCommit, Utf8ToWide(text), 0});
}

}  // namespace platform
