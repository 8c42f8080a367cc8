/*
 * Puts Win32-style message boxes, folder choice, clipboard text, tray icons and popup menus on GTK
 * 3. Calls that return an answer go through GtkEventThread::Await and capture the caller's locals
 * by reference, which works because the caller waits there until done is called. ShowPopupMenu
 * uses Run and captures copies, since it may return before the menu exists. Tray entries, the last
 * menu and the last tray press are used by several jobs but only on the event thread, so they have
 * no lock. Tray clicks travel back to the icon's owner as posted messages, which it can answer
 * through ShowPopupMenu.
 */
#include "platform/backend/gtk/gtk_desktop.h"

#include <cstdint>
#include <string>

#include "platform/backend/gtk/gtk_event_thread.h"
#include "platform/backend/gtk/gtk_icon_pixbuf.h"
#include "platform/backend/gtk/gtk_menu_command.h"
#include "platform/backend/gtk/gtk_status_notifier_icon.h"
#include "platform/backend/gtk/gtk_tray_icon_file.h"
#include "platform/backend/gtk/gtk_tray_probe.h"
#include "platform/kernel/utf_convert.h"
#include "platform/win_desktop.h"
#include "platform/win_menu.h"
#include "platform/win_message.h"
#include "platform/win_window.h"

namespace platform {

namespace {

// An id of 0 means the box has no such button. The other ids double as dialog responses, so they
// must be positive to be told from GTK's own negative ones.
struct BoxButtons {
  UINT type;
  int first;
  int second;
  int third;
  int onClose;  // what closing the box answers
};

// The first row is also the fallback for button sets that have no row, and the first button of a
// row becomes the dialog's default.
const BoxButtons kBoxButtons[] = {
    {MB_OK, IDOK, 0, 0, IDOK},
    {MB_OKCANCEL, IDOK, IDCANCEL, 0, IDCANCEL},
    {MB_YESNOCANCEL, IDYES, IDNO, IDCANCEL, IDCANCEL},
    {MB_YESNO, IDYES, IDNO, 0, IDNO},
};

const char* ButtonLabel(int id) {
  switch (id) {
    case IDCANCEL:
      return "_Cancel";
    case IDYES:
      return "_Yes";
    case IDNO:
      return "_No";
    default:
      return "_OK";
  }
}

GtkMessageType MessageTypeFor(UINT type) {
  // The type packs the buttons in its low four bits and the icon in the next four: with the Win32
  // values MB_YESNO (4) and MB_ICONQUESTION (0x20), 0x24 masks to 0x20 here and to 4 in
  // ShowMessageBox.
  switch (type & 0xF0) {
    case MB_ICONERROR:
      return GTK_MESSAGE_ERROR;
    case MB_ICONQUESTION:
      return GTK_MESSAGE_QUESTION;
    case MB_ICONWARNING:
      return GTK_MESSAGE_WARNING;
    case MB_ICONINFORMATION:
      return GTK_MESSAGE_INFO;
    default:
      return GTK_MESSAGE_OTHER;
  }
}

// Runs a dialog built on the event thread to its response; `read` sees the response before
// the dialog is destroyed. Returns once `read` has run. A dialog goes with its owner's window,
// as owned windows do: `read` then sees GTK_RESPONSE_NONE, so the waiting thread never waits
// for a dialog that is gone.
void RunDialog(GtkEventThread& events, const std::function<GtkWidget*()>& make,
               const std::function<void(GtkWidget*, int)>& read) {
  struct Pending {
    std::function<void(GtkWidget*, int)> read;
    std::function<void()> done;
    bool answered = false;
  };
  events.Await([&](std::function<void()> done) {
    GtkWidget* dialog = make();
    // On the heap because this function returns while the dialog is still open. Both handlers
    // share it, and the destroy handler's closure deletes it when that handler is released.
    auto* pending = new Pending{read, std::move(done)};
    g_signal_connect(dialog, "response",
                     G_CALLBACK(+[](GtkDialog* widget, gint response, gpointer data) {
                       auto* p = static_cast<Pending*>(data);
                       // Reading comes before the destroy because the chooser's file name can be
                       // had only from a live widget; answered then keeps the destroy handler from
                       // reading a second time.
                       p->read(GTK_WIDGET(widget), response);
                       p->answered = true;
                       gtk_widget_destroy(GTK_WIDGET(widget));
                     }),
                     pending);
    g_signal_connect_data(
        dialog, "destroy", G_CALLBACK(+[](GtkWidget* widget, gpointer data) {
          auto* p = static_cast<Pending*>(data);
          if (!p->answered) p->read(widget, GTK_RESPONSE_NONE);
          // An answered dialog and one destroyed with its owner both end here, so this is the one
          // place that wakes the waiting caller.
          auto finish = std::move(p->done);
          finish();
        }),
        pending, +[](gpointer data, GClosure*) { delete static_cast<Pending*>(data); },
        static_cast<GConnectFlags>(0));
    gtk_window_set_destroy_with_parent(GTK_WINDOW(dialog), TRUE);
    gtk_window_set_modal(GTK_WINDOW(dialog), TRUE);
    gtk_widget_show_all(dialog);
    gtk_window_present(GTK_WINDOW(dialog));  // a new dialog takes the keyboard
  });
}

}  // namespace

GtkDesktop::GtkDesktop(GtkEventThread* events, const GtkTrayProbe* trayProbe,
                       NativeWindowOf nativeWindowOf)
    : events_(events), trayProbe_(trayProbe), nativeWindowOf_(std::move(nativeWindowOf)) {}

// Touches GTK and the event thread's state directly, not through events_, so it must run on that
// thread.
GtkDesktop::~GtkDesktop() {
  CloseMenu();
  if (trayPress_) gdk_event_free(trayPress_);
  for (auto& [key, entry] : trayIcons_) DeleteTrayEntry(entry);
}

int GtkDesktop::ShowMessageBox(HWND owner, const std::wstring& text, const std::wstring& caption,
                               UINT type) {
  // A button set without a row keeps this plain OK row, so the box has a button in any case.
  const BoxButtons* buttons = &kBoxButtons[0];
  for (const auto& row : kBoxButtons) {
    if (row.type == (type & 0x0F)) buttons = &row;
  }
  // Stands unless a button is pressed: closing an MB_YESNO box, or losing its owner window,
  // answers IDNO.
  int answer = buttons->onClose;
  RunDialog(
      *events_,
      [&] {
        // The text is passed as an argument to a "%s" format, so a percent sign in it is shown as
        // it stands.
        GtkWidget* dialog = gtk_message_dialog_new(
            owner ? nativeWindowOf_(owner) : nullptr, GTK_DIALOG_MODAL, MessageTypeFor(type),
            GTK_BUTTONS_NONE, "%s", WideToUtf8(text).c_str());
        gtk_window_set_title(GTK_WINDOW(dialog), WideToUtf8(caption).c_str());
        // The Win32 id is also the response number, so a press needs no translation back.
        for (int id : {buttons->first, buttons->second, buttons->third}) {
          if (id) gtk_dialog_add_button(GTK_DIALOG(dialog), ButtonLabel(id), id);
        }
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), buttons->first);
        return dialog;
      },
      [&](GtkWidget*, int response) {
        if (response > 0) answer = response;  // closing gives a negative response
      });
  return answer;
}

// Writes *path only when a folder is accepted and has a file name; otherwise *path keeps its old
// value and the result is false.
bool GtkDesktop::ChooseFolder(HWND owner, const std::wstring& title, std::wstring* path) {
  bool chosen = false;
  RunDialog(
      *events_,
      [&] {
        GtkWidget* dialog = gtk_file_chooser_dialog_new(
            WideToUtf8(title).c_str(), owner ? nativeWindowOf_(owner) : nullptr,
            GTK_FILE_CHOOSER_ACTION_SELECT_FOLDER, "_Cancel", GTK_RESPONSE_CANCEL, "_Select",
            GTK_RESPONSE_ACCEPT, nullptr);
        gtk_file_chooser_set_local_only(GTK_FILE_CHOOSER(dialog), TRUE);
        // Browsing starts at the top of the user's own folders, where a typed or picked folder
        // can be chosen (the chooser's list of recent files offers no folder to select).
        gtk_file_chooser_set_current_folder(GTK_FILE_CHOOSER(dialog), g_get_home_dir());
        gtk_dialog_set_default_response(GTK_DIALOG(dialog), GTK_RESPONSE_ACCEPT);
        return dialog;
      },
      [&](GtkWidget* dialog, int response) {
        if (response != GTK_RESPONSE_ACCEPT) return;
        gchar* file = gtk_file_chooser_get_filename(GTK_FILE_CHOOSER(dialog));
        if (!file) return;
        *path = Utf8ToWide(file);
        chosen = true;
        g_free(file);
      });
  return chosen;
}

bool GtkDesktop::SetClipboardText(const std::wstring& text) {
  const std::string utf8 = WideToUtf8(text);
  events_->Await([&](std::function<void()> done) {
    // GTK takes the length in bytes, not characters: an "é" counts as 2.
    gtk_clipboard_set_text(gtk_clipboard_get(GDK_SELECTION_CLIPBOARD), utf8.c_str(),
                           static_cast<gint>(utf8.size()));
    done();
  });
  return true;
}

// A clipboard without text hands the callback null, which gives false and leaves *text alone; an
// empty string still counts as found.
bool GtkDesktop::ClipboardText(std::wstring* text) {
  struct Request {
    std::wstring* text;
    bool found;
    std::function<void()> done;
  };
  Request request{text, false, nullptr};
  events_->Await([&](std::function<void()> done) {
    request.done = std::move(done);
    // Asked asynchronously: the owner may be another program that answers through the loop.
    gtk_clipboard_request_text(
        gtk_clipboard_get(GDK_SELECTION_CLIPBOARD),
        +[](GtkClipboard*, const gchar* utf8, gpointer data) {
          auto* r = static_cast<Request*>(data);
          if (utf8) {
            *r->text = Utf8ToWide(utf8);
            r->found = true;
          }
          r->done();
        },
        &request);
  });
  return request.found;
}

// The kind of icon is settled here for the entry's whole life: one of notifier and statusIcon is
// set, and the other tray methods branch on which.
GtkDesktop::TrayEntry* GtkDesktop::MakeTrayEntry(const TrayIconDesc& icon) {
  auto* entry = new TrayEntry{this, icon, nullptr, nullptr, nullptr};
  if (trayProbe_->Detect() == TrayHost::kStatusNotifier) {
    // Owner and id are the key in trayIcons_, so together they also tell the names apart: owner
    // 0x10 with icon 1 gives "launcher-tray-16-1".
    const std::string id = "launcher-tray-" +
                           std::to_string(reinterpret_cast<uintptr_t>(icon.owner)) + "-" +
                           std::to_string(icon.id);
    entry->notifier = std::make_unique<GtkStatusNotifierIcon>(id, icon.tip);
    ShowTrayPicture(entry);
    // The host opens the menu itself, so the owner is asked for it now, as a right press on
    // the icon would ask; the menu it shows in answer becomes the icon's.
    if (icon.callbackMessage) {
      // Posted rather than sent: the owner's answer must arrive after UpdateTrayIcon has stored
      // the entry, because NotifierAwaitingMenu searches trayIcons_ for it.
      PostMessageW(icon.owner, icon.callbackMessage, icon.id, WM_RBUTTONDOWN);
    }
    return entry;
  }
  // GTK 3's notification-area icon: it appears where an XEmbed area exists.
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  entry->statusIcon = G_OBJECT(gtk_status_icon_new());
  gtk_status_icon_set_tooltip_text(GTK_STATUS_ICON(entry->statusIcon),
                                   WideToUtf8(icon.tip).c_str());
  G_GNUC_END_IGNORE_DEPRECATIONS
  ShowTrayPicture(entry);
  g_signal_connect(entry->statusIcon, "button-press-event", G_CALLBACK(OnTrayButton), entry);
  return entry;
}

void GtkDesktop::ShowTrayPicture(TrayEntry* entry) {
  const std::shared_ptr<const Surface>& pixels = entry->desc.icon;
  if (entry->notifier) {
    std::unique_ptr<GtkTrayIconFile> file;
    if (pixels) {
      // The serial makes a new name for each picture, such as "launcher-tray-16-1-7", even when
      // the same pixels are set again.
      file = std::make_unique<GtkTrayIconFile>(
          entry->notifier->id() + "-" + std::to_string(++pictureSerial_), *pixels);
    }
    if (file && file->ok()) {
      // The item is pointed at the new file while the old file object still exists; it is replaced
      // only afterwards, so the item does not name a removed file in between.
      entry->notifier->SetIcon(file->folder(), file->name());
    } else {
      entry->notifier->SetIcon("", "");
      file.reset();
    }
    entry->iconFile = std::move(file);  // the previous picture's file goes now
    return;
  }
  // PixbufOf returns null for an empty surface too, so a missing and an empty icon both get the
  // themed icon.
  GdkPixbuf* pixbuf = pixels ? PixbufOf(*pixels) : nullptr;
  G_GNUC_BEGIN_IGNORE_DEPRECATIONS
  if (pixbuf) {
    gtk_status_icon_set_from_pixbuf(GTK_STATUS_ICON(entry->statusIcon), pixbuf);
    g_object_unref(pixbuf);
  } else {
    gtk_status_icon_set_from_icon_name(GTK_STATUS_ICON(entry->statusIcon), "applications-games");
  }
  G_GNUC_END_IGNORE_DEPRECATIONS
}

void GtkDesktop::DeleteTrayEntry(TrayEntry* entry) {
  // The status icon goes before the entry because its button handler holds the entry as its data.
  if (entry->statusIcon) {
    G_GNUC_BEGIN_IGNORE_DEPRECATIONS
    gtk_status_icon_set_visible(GTK_STATUS_ICON(entry->statusIcon), FALSE);
    G_GNUC_END_IGNORE_DEPRECATIONS
    g_object_unref(entry->statusIcon);
  }
  delete entry;
}

GtkDesktop::TrayEntry* GtkDesktop::NotifierAwaitingMenu(HWND owner) const {
  for (const auto& [key, entry] : trayIcons_) {
    // The map sorts by owner and then by id, so of several waiting icons the one with the lowest
    // id gets the menu first.
    if (key.first == owner && entry->notifier && !entry->notifier->hasMenu()) return entry;
  }
  return nullptr;
}

// Adding a known key, modifying or deleting an unknown one, and any other message change nothing
// and return false.
bool GtkDesktop::UpdateTrayIcon(DWORD message, const TrayIconDesc& icon) {
  bool result = false;
  events_->Await([&](std::function<void()> done) {
    const auto key = std::make_pair(icon.owner, icon.id);
    const auto it = trayIcons_.find(key);
    const bool known = it != trayIcons_.end();
    if (message == NIM_ADD && !known) {
      trayIcons_[key] = MakeTrayEntry(icon);
      result = true;
    } else if (message == NIM_MODIFY && known) {
      // Stored first because ShowTrayPicture draws from desc; later clicks read their callback
      // message from it as well.
      it->second->desc = icon;
      ShowTrayPicture(it->second);
      if (it->second->notifier) {
        it->second->notifier->SetTip(icon.tip);
      } else {
        G_GNUC_BEGIN_IGNORE_DEPRECATIONS
        gtk_status_icon_set_tooltip_text(GTK_STATUS_ICON(it->second->statusIcon),
                                         WideToUtf8(icon.tip).c_str());
        G_GNUC_END_IGNORE_DEPRECATIONS
      }
      result = true;
    } else if (message == NIM_DELETE && known) {
      DeleteTrayEntry(it->second);
      trayIcons_.erase(it);
      result = true;
    }
    done();
  });
  return result;
}

void GtkDesktop::ShowPopupMenu(HWND owner, const std::vector<MenuItemDesc>& items,
                               const POINT& screen, UINT alignment) {
  events_->Run([this, owner, items, screen, alignment] {
    // Checked before CloseMenu, so a menu meant for a tray icon leaves an open popup alone.
    if (TrayEntry* entry = NotifierAwaitingMenu(owner)) {
      entry->notifier->SetMenu(owner, items);
      return;
    }
    CloseMenu();
    GtkWidget* menu = gtk_menu_new();
    // Takes over the floating reference, so the pointer stays valid after the popup is dismissed,
    // until the next CloseMenu.
    menu_ = GTK_WIDGET(g_object_ref_sink(menu));
    for (const auto& item : items) {
      gtk_menu_shell_append(GTK_MENU_SHELL(menu), MakeCommandMenuItem(owner, item));
    }
    gtk_widget_show_all(menu);
    // The point is a corner of the menu: which one the alignment says.
    const bool right = (alignment & TPM_RIGHTALIGN) != 0;
    const bool bottom = (alignment & TPM_BOTTOMALIGN) != 0;
    // With both TPM_RIGHTALIGN and TPM_BOTTOMALIGN the menu's south-east corner sits on the point,
    // so it opens up and to the left; with neither flag it opens down and to the right.
    const GdkGravity corner = bottom ? (right ? GDK_GRAVITY_SOUTH_EAST : GDK_GRAVITY_SOUTH_WEST)
                                     : (right ? GDK_GRAVITY_NORTH_EAST : GDK_GRAVITY_NORTH_WEST);
    const GdkRectangle point{screen.x, screen.y, 1, 1};
    // The menu takes the pointer from the click that asked for it: outside GTK's own event
    // handlers that is the last press on a tray icon.
    GdkEvent* trigger = gtk_get_current_event();
    if (!trigger && trayPress_) trigger = gdk_event_copy(trayPress_);
    gtk_menu_popup_at_rect(GTK_MENU(menu), gdk_screen_get_root_window(gdk_screen_get_default()),
                           &point, GDK_GRAVITY_NORTH_WEST, corner, trigger);
    // Either source gave a copy, so it is freed here whichever one was taken.
    if (trigger) gdk_event_free(trigger);
  });
}

void GtkDesktop::CloseMenu() {
  if (!menu_) return;
  gtk_widget_destroy(menu_);
  g_object_unref(menu_);
  menu_ = nullptr;
}

// GDK reports a double click as press, press, double press, so the owner gets WM_LBUTTONDOWN twice
// and then WM_LBUTTONDBLCLK. The press is kept even if the icon has no callback message, as
// ShowPopupMenu may need it.
gboolean GtkDesktop::OnTrayButton(GObject*, GdkEventButton* event, gpointer data) {
  auto* entry = static_cast<TrayEntry*>(data);
  if (entry->desktop->trayPress_) gdk_event_free(entry->desktop->trayPress_);
  entry->desktop->trayPress_ = gdk_event_copy(reinterpret_cast<GdkEvent*>(event));
  const auto& desc = entry->desc;
  if (!desc.callbackMessage) return FALSE;
  UINT mouse = 0;
  if (event->type == GDK_2BUTTON_PRESS && event->button == 1) mouse = WM_LBUTTONDBLCLK;
  if (event->type == GDK_BUTTON_PRESS && event->button == 1) mouse = WM_LBUTTONDOWN;
  if (event->type == GDK_BUTTON_PRESS && event->button == 3) mouse = WM_RBUTTONDOWN;
  if (mouse) PostMessageW(desc.owner, desc.callbackMessage, desc.id, mouse);
  return mouse != 0;
}

}  // namespace platform
