// Builds skin documents made from the input into a headless window: the tags are the skin
// builder's built-in ones, the attribute names those the controls parse, and the values
// integers, number lists, colours, image modifier texts, keywords, style classes, attribute
// lists and raw texts, each drawn from the input bytes. Every document is built, laid out,
// painted once into a memory canvas and removed with its window.
//
// Input: a stream of choices. An element takes a tag byte and a shape byte (low three bits:
// attribute count, next two: child count), then two bytes per attribute (name, value kind)
// followed by what the value kind reads.
#include <stdlib.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/windows.h"
#include "ui/controls/control.h"
#include "ui/render/i_render_context.h"
#include "ui/render/i_render_factory.h"
#include "ui/window/global_resources.h"
#include "ui/window/poll_timer.h"
#include "ui/window/skin_builder.h"
#include "ui/window/timer_clock.h"
#include "ui/window/timer_manager.h"
#include "ui/window/window.h"

namespace {

constexpr int kWidth = 240;
constexpr int kHeight = 160;
constexpr int kMaxElements = 48;
constexpr int kMaxDepth = 6;

constexpr const wchar_t* kTags[] = {
    // Containers.
    L"Box", L"HBox", L"VBox", L"TileBox", L"ChildBox", L"TabBox", L"HTabBox", L"VTabBox",
    L"ListBox", L"VListBox", L"HListBox", L"TileListBox", L"VirtualListBox", L"TreeView",
    L"TreeNode", L"ListContainerElement", L"LabelBox", L"ButtonBox", L"OptionBox", L"CheckBoxBox",
    L"Combo", L"RichEdit",
    // Leaves.
    L"Control", L"ScrollBar", L"Label", L"Button", L"Option", L"CheckBox", L"Progress", L"Slider",
    L"CircleProgress"};

constexpr const wchar_t* kPlainNames[] = {
    // Every control.
    L"class", L"halign", L"valign", L"margin", L"bkcolor", L"bkcolor1", L"bordersize",
    L"borderround", L"width", L"height", L"maxwidth", L"maxheight", L"minwidth", L"minheight",
    L"state", L"cursortype", L"renderoffset", L"bordercolor", L"leftbordersize", L"topbordersize",
    L"rightbordersize", L"bottombordersize", L"bkimage", L"bkimageadaptlanguage", L"name",
    L"tooltiptext", L"tooltiptextid", L"dataid", L"enabled", L"mouse", L"keyboard", L"visible",
    L"fadevisible", L"float", L"menu", L"cache", L"nofocus", L"alpha", L"receivepointer",
    L"channel", L"fadealpha", L"fadehot", L"fadewidth", L"fadeheight", L"fadeinoutxfromleft",
    L"fadeinoutxfromright", L"fadeinoutyfromtop", L"fadeinoutyfrombottom",
    // Boxes and their layouts.
    L"padding", L"childmargin", L"mousechild", L"itemsize", L"columns", L"xmlfile", L"selectedid",
    L"fadeswitch", L"scrollselect", L"indent", L"vscrollbar", L"hscrollbar", L"vscrollbarstyle",
    L"hscrollbarstyle", L"scrollbarpadding", L"vscrollunit", L"hscrollunit", L"scrollbarfloat",
    L"defaultdisplayscrollbar", L"holdend",
    // Labels and buttons.
    L"align", L"endellipsis", L"linelimit", L"singleline", L"text", L"textid", L"font",
    L"textpadding", L"gradient_text", L"gradient_outline", L"selected", L"selectedtextcolor",
    L"group",
    // Progress, slider and circle.
    L"hor", L"min", L"max", L"value", L"progressimage", L"isstretchfore", L"progresscolor", L"step",
    L"thumbsize", L"progressbarpadding", L"circular", L"circlewidth", L"indicator", L"clockwise",
    L"bgcolor", L"fgcolor", L"gradientcolor",
    // Scroll bar.
    L"linesize", L"thumbminlength", L"range", L"showbutton1", L"showbutton2", L"autohidescroll",
    // Combo.
    L"dropbox", L"dropboxsize", L"popuptop",
    // Rich edit.
    L"autovscroll", L"autohscroll", L"multiline", L"readonly", L"password", L"number", L"rich",
    L"wanttab", L"wantreturnmsg", L"returnmsgwantctrl", L"linespace", L"caretcolor", L"promptcolor",
    L"prompttext", L"prompttextid", L"focusedimage"};

constexpr const wchar_t* kStates[] = {L"normal", L"hot", L"pushed", L"disabled"};

// The plain names, then every state of each state-keyed image, colour and text colour.
const std::vector<std::wstring>& AttributeNames() {
  static const std::vector<std::wstring> names = [] {
    std::vector<std::wstring> all(std::begin(kPlainNames), std::end(kPlainNames));
    for (const wchar_t* state : kStates) {
      for (const wchar_t* prefix : {L"", L"fore", L"selected", L"selectedfore", L"button1",
                                    L"button2", L"thumb", L"rail", L"bk"}) {
        all.push_back(std::wstring(prefix) + state + L"image");
      }
      for (const wchar_t* prefix : {L"", L"selected"}) {
        all.push_back(std::wstring(prefix) + state + L"color");
      }
      all.push_back(std::wstring(state) + L"textcolor");
    }
    return all;
  }();
  return names;
}

constexpr const wchar_t* kColors[] = {L"fuzz_red", L"fuzz_glass", L"fuzz_unset"};
constexpr const wchar_t* kClasses[] = {L"fuzz_plain", L"fuzz_image", L"fuzz_self", L"fuzz_none"};
constexpr const wchar_t* kKeywords[] = {
    L"true",    L"false", L"left", L"center", L"right",  L"top", L"bottom", L"vcenter",
    L"hcenter", L"arrow", L"hand", L"ibeam",  L"normal", L"hot", L"pushed", L"disabled"};
constexpr const wchar_t* kImageKeys[] = {L"file", L"res",    L"dest",   L"source",    L"corner",
                                         L"fade", L"xtiled", L"ytiled", L"playcount", L"destscale"};
constexpr const wchar_t* kImageFiles[] = {L"a.png", L"missing.png", L"sub\\a.png", L"a.png\\"};

// A tiny 8 x 8 RGBA PNG, for the image attributes to load.
constexpr unsigned char kPng[] = {
    0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x00, 0x00, 0x0d, 0x49, 0x48, 0x44,
    0x52, 0x00, 0x00, 0x00, 0x08, 0x00, 0x00, 0x00, 0x08, 0x08, 0x06, 0x00, 0x00, 0x00, 0xc4,
    0x0f, 0xbe, 0x8b, 0x00, 0x00, 0x00, 0x12, 0x49, 0x44, 0x41, 0x54, 0x78, 0xda, 0x63, 0xf8,
    0xcf, 0xc0, 0x70, 0x02, 0x1f, 0x66, 0x18, 0x19, 0x0a, 0x00, 0xc0, 0x0e, 0x71, 0xc1, 0x10,
    0xa8, 0x7e, 0xfb, 0x00, 0x00, 0x00, 0x00, 0x49, 0x45, 0x4e, 0x44, 0xae, 0x42, 0x60, 0x82};

template <typename T, std::size_t N>
const T& Pick(const T (&table)[N], std::uint8_t choice) {
  return table[choice % N];
}

// Reads the input front to back; past its end every read gives zeros.
class Choices {
 public:
  Choices(const std::uint8_t* data, std::size_t size) : data_(data), size_(size) {}
  std::uint8_t Byte() { return at_ < size_ ? data_[at_++] : 0; }
  std::int32_t Int32() {
    std::uint32_t value = 0;
    for (int i = 0; i < 4; ++i) value = value << 8 | Byte();
    return static_cast<std::int32_t>(value);
  }
  [[nodiscard]] bool Done() const { return at_ >= size_; }

 private:
  const std::uint8_t* data_;
  std::size_t size_;
  std::size_t at_ = 0;
};

// Appends the text as the inside of a double-quoted XML attribute.
void AppendEscaped(std::wstring& out, const std::wstring& text) {
  for (const wchar_t c : text) {
    switch (c) {
      case L'&':
        out += L"&amp;";
        break;
      case L'<':
        out += L"&lt;";
        break;
      case L'>':
        out += L"&gt;";
        break;
      case L'"':
        out += L"&quot;";
        break;
      default:
        out += c;
    }
  }
}

class SkinWriter {
 public:
  explicit SkinWriter(Choices& choices) : in_(choices) {}

  std::wstring Document() {
    std::wstring xml = L"<Window>";
    // A second top-level control is made and dropped by the builder.
    const int roots = 1 + in_.Byte() % 2;
    for (int i = 0; i < roots && !in_.Done(); ++i) Element(xml, 0);
    return xml + L"</Window>";
  }

 private:
  void Element(std::wstring& xml, int depth) {
    if (++elements_ > kMaxElements) return;
    const std::wstring tag = Pick(kTags, in_.Byte());
    const std::uint8_t shape = in_.Byte();
    xml += L"<" + tag;
    for (int i = 0; i < (shape & 7); ++i) {
      const std::vector<std::wstring>& names = AttributeNames();
      xml += L" " + names[in_.Byte() % names.size()] + L"=\"";
      AppendEscaped(xml, Value(in_.Byte()));
      xml += L"\"";
    }
    xml += L">";
    const int children = depth < kMaxDepth ? (shape >> 3) & 3 : 0;
    for (int i = 0; i < children && !in_.Done(); ++i) Element(xml, depth + 1);
    xml += L"</" + tag + L">";
  }

  std::wstring Value(std::uint8_t kind) {
    switch (kind % 9) {
      case 0:
        return Integer();
      case 1:
        return List(1 + in_.Byte() % 5);
      case 2:
        return Color();
      case 3:
        return ImageText();
      case 4:
        return Pick(kKeywords, in_.Byte());
      case 5:
        return Classes();
      case 6:
        return AttributeList();
      case 7:
        return Pick(kImageFiles, in_.Byte());
      default:
        return RawText();
    }
  }

  // Mostly small numbers, sometimes any 32-bit one or one past the 32-bit range, sometimes with
  // blanks or a tail.
  std::wstring Integer() {
    const std::uint8_t form = in_.Byte();
    std::int64_t value = form & 1 ? in_.Int32() : static_cast<std::int8_t>(in_.Byte());
    if (form & 8) value *= std::int64_t{1} << 32;
    std::wstring text = std::to_wstring(value);
    if (form & 2) text = L" " + text;
    if (form & 4) text += L"x";
    return text;
  }

  std::wstring List(int count) {
    std::wstring text;
    for (int i = 0; i < count; ++i) {
      if (i > 0) text += L",";
      const std::uint8_t item = in_.Byte();
      if (item % 5 == 0) {
        text += Pick(kColors, in_.Byte());
      } else if (item % 5 == 1) {
        text += std::to_wstring(in_.Byte() / 100.0);
      } else if (item % 5 != 2) {  // 2 leaves the item empty
        text += Integer();
      }
    }
    return text;
  }

  std::wstring Color() {
    const std::uint8_t form = in_.Byte();
    if (form % 3 == 0) return Pick(kColors, in_.Byte());
    wchar_t hex[16];
    std::swprintf(hex, 16, L"#%08X", static_cast<unsigned>(in_.Int32()));
    // Shorter and longer spellings are cut or padded from the full one.
    std::wstring text(hex);
    if (form % 3 == 2) text.resize(1 + in_.Byte() % 12, L'F');
    return text;
  }

  std::wstring ImageText() {
    const int pairs = in_.Byte() % 6;
    if (pairs == 0) return Pick(kImageFiles, in_.Byte());
    std::wstring text;
    for (int i = 0; i < pairs; ++i) {
      const std::wstring key = Pick(kImageKeys, in_.Byte());
      std::wstring value;
      if (key == L"file" || key == L"res") {
        value = Pick(kImageFiles, in_.Byte());
      } else if (key == L"dest" || key == L"source" || key == L"corner") {
        value = List(4);
      } else if (key == L"fade" || key == L"playcount") {
        value = Integer();
      } else {
        value = Pick(kKeywords, in_.Byte());
      }
      if (i > 0) text += L" ";
      text += key + L"='" + value + L"'";
    }
    return text;
  }

  std::wstring Classes() {
    std::wstring text = Pick(kClasses, in_.Byte());
    if (in_.Byte() & 1) text += std::wstring(L" ") + Pick(kClasses, in_.Byte());
    return text;
  }

  // A nested list of name="value" pairs, as the style and drop-box attributes take.
  std::wstring AttributeList() {
    std::wstring text;
    const int pairs = 1 + in_.Byte() % 3;
    for (int i = 0; i < pairs; ++i) {
      const std::vector<std::wstring>& names = AttributeNames();
      if (i > 0) text += L" ";
      text += names[in_.Byte() % names.size()] + L"=\"" + Value(in_.Byte() % 5) + L"\"";
    }
    return text;
  }

  // Input bytes as text: ASCII as it is, the others as Arabic and CJK letters, and "%"
  // sequences as printf would read them.
  std::wstring RawText() {
    std::wstring text;
    const int length = in_.Byte() % 24;
    for (int i = 0; i < length; ++i) {
      const std::uint8_t b = in_.Byte();
      if (b < 0x10) {
        text += Pick(kPercentSequences, b);
      } else if (b < 0x80) {
        text += static_cast<wchar_t>(b);
      } else if (b < 0xC0) {
        text += static_cast<wchar_t>(0x0600 + (b - 0x80));
      } else {
        text += static_cast<wchar_t>(0x4E00 + b);
      }
    }
    return text;
  }

  static constexpr const wchar_t* kPercentSequences[] = {
      L"%s",  L"%d",      L"%n", L"%%", L"%ls", L"%x", L"%1$s", L"%",
      L"%*d", L"%.9999f", L"%p", L"%c", L"\t",  L"\n", L"%S",   L"{0}"};

  Choices& in_;
  int elements_ = 0;
};

// The framework's timers on a clock that stands still and a poll timer that never fires, so a
// run does not depend on time and no animation outlives its window.
class StillClock : public ui::TimerClock {
 public:
  int64_t Frequency() const override { return 1000; }
  int64_t Now() const override { return 0; }
};

class IdlePollTimer : public ui::PollTimer {
 public:
  uint32_t Start(uint32_t) override { return 1; }
  void Kill(uint32_t) override {}
};

class FuzzWindow : public ui::Window {
 public:
  std::wstring GetWindowClassName() const override { return L"SkinAttributesFuzzWindow"; }
};

void PumpMessages() {
  MSG msg;
  while (PeekMessageW(&msg, nullptr, 0, 0, PM_REMOVE)) {
    TranslateMessage(&msg);
    DispatchMessageW(&msg);
  }
}

// A temporary folder for the window station and the resource folder with one image; returns
// the resource root for the global resources.
std::wstring PrepareFolder() {
  namespace fs = std::filesystem;
  std::string root = (fs::temp_directory_path() / "skin_attributes_fuzz_XXXXXX").string();
  if (mkdtemp(root.data()) == nullptr) std::abort();
  const fs::path runtime = fs::path(root) / "runtime";
  const fs::path skin = fs::path(root) / "resources" / "themes" / "default";
  fs::create_directories(runtime);
  fs::permissions(runtime, fs::perms::owner_all);
  fs::create_directories(skin / "sub");
  for (const fs::path& image : {skin / "a.png", skin / "sub" / "a.png"}) {
    std::ofstream(image, std::ios::binary).write(reinterpret_cast<const char*>(kPng), sizeof kPng);
  }
  setenv("XDG_RUNTIME_DIR", runtime.c_str(), 1);
  setenv("LAUNCHER_DISPLAY_BACKEND", "headless", 1);
  return (fs::path(root) / "resources").wstring() + L"\\";
}

}  // namespace

extern "C" int LLVMFuzzerInitialize(int*, char***) {
  const std::wstring resources = PrepareFolder();
  // The rich edit reports links it opens on standard output.
  if (!std::freopen("/dev/null", "w", stdout)) std::abort();
  static ui::TimerManager timers(std::make_unique<StillClock>(), std::make_unique<IdlePollTimer>());
  ui::TimerManager::SetInstance(&timers);
  ui::GlobalResources::Startup(resources, L"themes\\default", L"en");
  ui::GlobalResources::AddFont(L"test", L"Arial", 16, false, false, false, true);
  ui::GlobalResources::SetTextColor(L"fuzz_red", 0xFFFF0000);
  ui::GlobalResources::SetTextColor(L"fuzz_glass", 0x80FF0000);
  ui::GlobalResources::SetClass(L"fuzz_plain", L"width=\"20\" height=\"10\" bkcolor=\"fuzz_red\"");
  ui::GlobalResources::SetClass(L"fuzz_image",
                                L"bkimage=\"file='a.png' corner='2,2,2,2'\" normalimage=\"a.png\"");
  ui::GlobalResources::SetClass(L"fuzz_self", L"class=\"fuzz_self\" padding=\"1,1,1,1\"");
  return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  Choices choices(data, size);
  const std::wstring xml = SkinWriter(choices).Document();

  FuzzWindow window;
  if (window.Create(nullptr, L"fuzz", WS_POPUP, 0, false, RECT{0, 0, kWidth, kHeight}) == nullptr) {
    std::abort();
  }
  window.Init(window.GetHWND());
  window.GetShadow().SetAttached(false);
  ui::SkinBuilder builder;
  if (ui::Control* root = builder.Create(xml, nullptr, &window, nullptr, nullptr)) {
    if (!window.AttachRootControl(root)) std::abort();
    root->SetPos(RECT{0, 0, kWidth, kHeight});
    window.SetArrangePending(false);
    const std::unique_ptr<ui::IRenderContext> canvas =
        ui::GlobalResources::GetRenderFactory()->CreateRenderContext();
    canvas->Resize(kWidth, kHeight, true);
    canvas->Clear();
    root->PaintWithAlpha(canvas.get(), RECT{0, 0, kWidth, kHeight});
  }
  DestroyWindow(window.GetHWND());
  PumpMessages();
  return 0;
}
