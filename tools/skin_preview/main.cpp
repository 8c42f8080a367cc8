// Builds one window of the launcher's skin on the headless display and writes its pixels to a
// PNG file, so that skin changes can be looked at without the launcher. The skin comes from the
// archive embedded in this program or from a folder on disk; the code that fills a window at
// run time (tab pages, options, texts) is imitated by the command-line steps below, applied in
// their order.
//
//   skin_preview --folder main --out main.png [--lang en] [--disk <folder holding resources/>]
//     --fill <box>=<layout file>[:list][@name]
//                                         fill a new page (a list element with ":list") from a
//                                         layout, name it and add it to a box
//     --select <tab box>=<index>          select a page
//     --radio <box>=<text id>             add an option of the class "btn_radio"
//     --set <name>[#k].<attribute>=<value> set an attribute of every (or the k-th) control of
//                                         that name
//     --link <box>=<image>,<hot image>    add a community link button
//     --scroll <box>=<y>                  scroll a scrolling box down (after the layout)
//     --hot <name>                        draw a control in its hot state
//     --wait <ms>                         let animations run before the picture is taken
//     --rect <name>                       print "rect <name> <left> <top> <right> <bottom>" of the
//                                         first visible control of that name, where the window
//                                         shows it
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "platform/resource_table.h"
#include "platform/window_surface.h"
#include "platform/windows.h"
#include "ui/controls/box.h"
#include "ui/controls/button.h"
#include "ui/controls/list_container_element.h"
#include "ui/controls/option.h"
#include "ui/controls/scrollable_box.h"
#include "ui/controls/tab_box.h"
#include "ui/controls/vbox.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/global_resources.h"
#include "ui/window/window_impl_base.h"

namespace {

std::wstring Wide(const std::string& text) {
  std::wstring wide(text.size() * 2 + 1, L'\0');
  const int n =
      MultiByteToWideChar(CP_UTF8, 0, text.c_str(), -1, wide.data(), static_cast<int>(wide.size()));
  wide.resize(n > 0 ? n - 1 : 0);
  return wide;
}

class PreviewForm : public ui::WindowImplBase {
 public:
  PreviewForm(std::wstring folder, std::wstring file)
      : folder_(std::move(folder)), file_(std::move(file)) {}
  std::wstring GetWindowClassName() const override { return L"SkinPreview"; }
  std::wstring GetSkinFolder() override { return folder_; }
  std::wstring GetSkinFile() override { return file_; }
  // The browser view's place: a plain control, as when the browser runtime is absent.
  ui::Control* CreateControl(const std::wstring& tag) override {
    return tag == L"CefControl" ? new ui::Control : nullptr;
  }

 private:
  std::wstring folder_;
  std::wstring file_;
};

void Visit(ui::Control* control, const std::function<void(ui::Control*)>& visitor) {
  if (control == nullptr) return;
  visitor(control);
  if (auto* box = dynamic_cast<ui::Box*>(control)) {
    for (size_t i = 0; i < box->GetCount(); ++i) Visit(box->GetItemAt(i), visitor);
  }
}

std::vector<ui::Control*> Named(ui::Window& window, const std::wstring& name) {
  std::vector<ui::Control*> found;
  Visit(window.GetRoot(), [&](ui::Control* c) {
    if (c->GetName() == name) found.push_back(c);
  });
  return found;
}

void Pump(int milliseconds) {
  const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(milliseconds);
  MSG msg;
  do {
    while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
      TranslateMessage(&msg);
      DispatchMessageW(&msg);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(5));
  } while (std::chrono::steady_clock::now() < end);
}

bool OpenEmbeddedArchive() {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(129), L"RESOURCES");
  HGLOBAL loaded = found ? LoadResource(nullptr, found) : nullptr;
  const void* data = loaded ? LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  auto archive =
      ui::OpenZipReader(data, SizeofResource(nullptr, found), ui::ZipSourceKind::kMemory, "");
  if (!archive) return false;
  ui::GlobalResources::SetResourceZip(std::move(archive));
  return true;
}

int Fail(const char* what, const std::string& detail = "") {
  std::fprintf(stderr, "skin_preview: %s %s\n", what, detail.c_str());
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
  std::vector<std::string> args(argv + 1, argv + argc);
  std::string folder = "main", file = "skin.xml", lang = "zh_CN", out, disk;
  int wait = 400;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] == "--folder") folder = args[i + 1];
    if (args[i] == "--file") file = args[i + 1];
    if (args[i] == "--lang") lang = args[i + 1];
    if (args[i] == "--out") out = args[i + 1];
    if (args[i] == "--disk") disk = args[i + 1];
    if (args[i] == "--wait") wait = std::atoi(args[i + 1].c_str());
  }
  if (out.empty()) return Fail("usage: --folder <skin folder> --out <png> [steps]");

  // The launcher's fonts stand behind the face names "system" and "button".
  const ui::FontStore::AliasFaces faces{L"\u601d\u6e90\u9ed1\u4f53 CN Regular",
                                        L"\u601d\u6e90\u9ed1\u4f53 CN Bold",
                                        L"\u601d\u6e90\u9ed1\u4f53 CN Regular"};
  ui::GlobalResources::SetAliasFaces(ui::FontStore::kSystem, faces);
  ui::GlobalResources::SetAliasFaces(ui::FontStore::kButton, faces);
  std::wstring root = L"resources\\";
  if (!disk.empty()) {
    root = Wide(disk) + L"/resources\\";
  } else if (!OpenEmbeddedArchive()) {
    return Fail("the embedded skin archive is missing");
  }
  ui::GlobalResources::SetChannelCode(L"CN");
  ui::GlobalResources::Startup(root, L"themes\\default", Wide(lang));

  auto* form = new PreviewForm(Wide(folder), Wide(file));
  if (form->Create(nullptr, L"SkinPreview", 0x00CE0000, 0, false, RECT{0, 0, 0, 0}) == nullptr) {
    return Fail("the skin did not load:", folder + "/" + file);
  }
  std::vector<std::pair<std::wstring, int>> scrolls;
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    const std::string& step = args[i];
    const std::wstring value = Wide(args[i + 1]);
    const size_t eq = value.find(L'=');
    const std::wstring left = value.substr(0, eq);
    const std::wstring right = eq == std::wstring::npos ? L"" : value.substr(eq + 1);
    if (step == "--fill") {
      std::wstring path = right;
      std::wstring pageName;
      if (const size_t at = path.find(L'@'); at != std::wstring::npos) {
        pageName = path.substr(at + 1);
        path.resize(at);
      }
      const bool list = path.size() > 5 && path.compare(path.size() - 5, 5, L":list") == 0;
      if (list) path.resize(path.size() - 5);
      ui::Box* page = list ? static_cast<ui::Box*>(new ui::ListContainerElement) : new ui::VBox;
      if (!ui::GlobalResources::FillBoxFromXml(page, path, nullptr)) {
        return Fail("the page did not load:", args[i + 1]);
      }
      page->SetName(pageName);
      for (ui::Control* c : Named(*form, left)) {
        if (auto* box = dynamic_cast<ui::Box*>(c)) box->Add(page);
      }
    } else if (step == "--select") {
      for (ui::Control* c : Named(*form, left)) {
        if (auto* tab = dynamic_cast<ui::TabBox*>(c)) tab->SelectItem(std::stoi(right));
      }
    } else if (step == "--radio") {
      for (ui::Control* c : Named(*form, left)) {
        auto* option = new ui::Option;
        option->SetClass(L"btn_radio");
        option->SetGroup(L"preview");
        option->SetTextId(right, false);
        auto* box = dynamic_cast<ui::Box*>(c);
        if (box == nullptr || !box->Add(option)) {
          delete option;
          continue;
        }
        if (box->GetCount() == 1) option->Selected(true, false);
      }
    } else if (step == "--set") {
      // "name#k.attribute" sets it on the k-th control of that name only.
      const size_t dot = left.find(L'.');
      std::wstring name = left.substr(0, dot);
      const size_t hash = name.find(L'#');
      const int only = hash == std::wstring::npos ? -1 : std::stoi(name.substr(hash + 1));
      if (hash != std::wstring::npos) name.resize(hash);
      int k = 0;
      for (ui::Control* c : Named(*form, name)) {
        if (only < 0 || k == only) c->SetAttribute(left.substr(dot + 1), right);
        ++k;
      }
    } else if (step == "--link") {
      const size_t comma = right.find(L',');
      for (ui::Control* c : Named(*form, left)) {
        auto* box = dynamic_cast<ui::Box*>(c);
        if (box == nullptr) continue;
        auto* link = new ui::Button;
        link->SetAttribute(L"halign", L"center");
        link->SetAttribute(L"valign", L"center");
        link->SetBkImage(right.substr(0, comma));
        if (comma != std::wstring::npos) link->SetAttribute(L"hotimage", right.substr(comma + 1));
        box->Add(link);
      }
    } else if (step == "--scroll") {
      scrolls.emplace_back(left, std::stoi(right));
    } else if (step == "--hot") {
      for (ui::Control* c : Named(*form, value)) c->SetState(ui::kControlStateHot);
    }
  }
  form->CenterWindow();
  form->ShowWindow(true, false);
  Pump(wait);
  for (const auto& [name, y] : scrolls) {
    for (ui::Control* c : Named(*form, name)) {
      if (auto* box = dynamic_cast<ui::ScrollableBox*>(c)) box->SetScrollPosY(y);
    }
  }
  Pump(wait);
  InvalidateRect(form->GetHWND(), nullptr, FALSE);
  UpdateWindow(form->GetHWND());
  Pump(50);
  std::string error;
  if (!platform::WriteWindowPng(form->GetHWND(), out, &error)) return Fail("writing:", error);
  for (size_t i = 0; i + 1 < args.size(); i += 2) {
    if (args[i] != "--rect") continue;
    for (ui::Control* c : Named(*form, Wide(args[i + 1]))) {
      if (!c->IsVisible()) continue;
      RECT r = c->GetPos(true);
      const SIZE scrolled = c->GetScrollOffset();
      OffsetRect(&r, -scrolled.cx, -scrolled.cy);
      std::printf("rect %s %ld %ld %ld %ld\n", args[i + 1].c_str(), static_cast<long>(r.left),
                  static_cast<long>(r.top), static_cast<long>(r.right),
                  static_cast<long>(r.bottom));
      break;
    }
  }
  std::fflush(stdout);
  DestroyWindow(form->GetHWND());
  Pump(50);
  ui::GlobalResources::Shutdown();
  return 0;
}
