/*
 * Holds the skin state of the whole process in one store: fonts, colours, classes, images, the
 * open archive, the window list and the parsed skin files. Startup settles the path, the scale and
 * GDI+ before it loads the global skin and the language strings. Images and resource files are
 * looked for in the archive first and on disk second. Only the language has a lock; everything
 * else in the store is used without one, so calls that touch it must not overlap.
 */
#include "ui/window/global_resources.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <utility>

#include "base/path_util.h"
#include "base/string_util.h"
#include "platform/com/stream.h"
#include "platform/gdi/gdi.h"
#include "platform/gdiplus/gdiplus_startup.h"
#include "platform/whole_file.h"
#include "platform/win_commctrl.h"
#include "ui/controls/box.h"
#include "ui/controls/control.h"
#include "ui/render/render_factory_gdiplus.h"
#include "ui/render/render_resources.h"
#include "ui/resources/image_cache.h"
#include "ui/resources/lang_string_table.h"
#include "ui/resources/zip_entry_path.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/dpi_scale.h"
#include "ui/window/global_render_resources.h"
#include "ui/window/global_skin_loader.h"
#include "ui/window/screen_dpi_source.h"
#include "ui/window/skin_builder.h"
#include "ui/window/window.h"
#include "ui/window/windows_version.h"

namespace ui {

namespace {

// The largest archive entry read into memory; every resource of a skin is far smaller.
constexpr uint64_t kMaxZipEntrySize = uint64_t{64} << 20;

// The screen DPI as the memory DC reports it.
class DeviceCapsDpiSource : public ScreenDpiSource {
 public:
  explicit DeviceCapsDpiSource(HDC dc) : dc_(dc) {}
  // The point is ignored: the device context reports one DPI, whichever monitor is meant.
  UINT GetMonitorDpi(POINT) const override {
    return static_cast<UINT>(GetDeviceCaps(dc_, LOGPIXELSX));
  }

 private:
  HDC dc_;
};

// Everything the global resources hold. Made once and never destroyed, so that images and
// fonts released during the program's exit still find their store.
struct Store {
  std::wstring resourcePath;
  std::unique_ptr<IRenderFactory> renderFactory;
  GlobalRenderResources renderResources;
  FontStore fonts{IsWindows6xOrLater(0) ? L"微软雅黑" : L"Arial"};
  std::map<std::wstring, DWORD> colors;
  std::map<std::wstring, std::wstring> classes;
  ImageCache images;
  std::unique_ptr<ZipReader> archive;
  std::vector<Window*> windows;  // borrowed: each window removes itself when destroyed
  HDC memoryDc = nullptr;
  ULONG_PTR gdiplusToken = 0;
  std::mutex languageLock;  // guards language
  std::wstring language = L"zh_CN";
  std::wstring imageLanguage;
  std::wstring channelCode = L"AppStore";
  CreateControlCallback createControl;
  // Skin file path (as given) to the builder holding its parsed document; kept until exit.
  std::map<std::wstring, std::unique_ptr<SkinBuilder>> skinBuilders;
  std::wstring defaultWindowFontFace;
  std::wstring defaultTextColorName = L"textdefaultcolor";
  std::wstring defaultDisabledTextColorName = L"textdefaultdisablecolor";
};

// The static makes the creation thread-safe, but not the later use of the members.
Store& TheStore() {
  static Store* store = new Store;
  return *store;
}

bool IsRelativePath(const std::wstring& path) {
  return std::filesystem::path(base::NativePath(path)).is_relative();
}

bool ReadDiskFile(const std::wstring& path, std::string& bytes) {
  return platform::ReadWholeFile(base::NativePath(path), bytes);
}

// Decodes the image of a cache key from the archive, else from the file the key names.
std::unique_ptr<ImageInfo> DecodeImage(const std::wstring& key) {
  std::unique_ptr<ImageInfo> image;
  if (HGLOBAL block = GlobalResources::ReadZipEntryToMemory(key)) {
    IStream* stream = nullptr;
    // TRUE makes the stream the owner of the block, which is freed with the last reference to the
    // stream. Only when no stream was made does the block have to be freed here.
    if (CreateStreamOnHGlobal(block, TRUE, &stream) == S_OK) {
      std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromStream(stream));
      stream->Release();
      image = ImageInfo::FromBitmap(bitmap, key);
    } else {
      GlobalFree(block);
    }
  }
  // Reached without an archive or a matching entry, and also when the entry gave no image. The key
  // then serves as the file name just as it is.
  if (!image) {
    std::unique_ptr<Gdiplus::Bitmap> bitmap(Gdiplus::Bitmap::FromFile(key.c_str()));
    image = ImageInfo::FromBitmap(bitmap, key);
  }
  return image;
}

}  // namespace

void GlobalResources::Startup(const std::wstring& resourcePath, const std::wstring& theme,
                              const std::wstring& language) {
  Store& store = TheStore();
  store.renderFactory = std::make_unique<RenderFactory_GdiPlus>();
  // The two parts are joined as given, so the separator between them must already be in one of
  // them; SetResourcePath adds only the one at the end.
  SetResourcePath(resourcePath + theme);

  // The Linux layer lets the framework scale on its own: the process always counts as aware.
  DpiScale& dpi = DpiScale::GetInstance();
  // Has to come before ApplyScreenDpi, which leaves the scale alone in a process that is not
  // aware.
  if (!dpi.IsAware()) dpi.SetAware(true);

  Gdiplus::GdiplusStartupInput input;
  Gdiplus::GdiplusStartup(&store.gdiplusToken, &input, nullptr);
  if (!store.memoryDc) store.memoryDc = CreateCompatibleDC(nullptr);
  // The scale must be settled before the global skin is loaded, because AddFont computes the
  // scaled size at the moment a font is added.
  dpi.ApplyScreenDpi(DeviceCapsDpiSource(store.memoryDc));
  store.fonts.ProbeAliasFaces(store.memoryDc);
  SetRenderResources(&store.renderResources);

  LoadGlobalXml();
  SetLanguage(language);
  // Takes the path without the theme, so one set of language files serves all themes. It follows
  // SetLanguage because the file name comes from the language: zh_CN is read from lang\zh_CN.ini
  // below resourcePath.
  LoadLanguageFile(resourcePath);
  InitCommonControls();  // the tooltip class the windows use
}

void GlobalResources::Shutdown() {
  Store& store = TheStore();
  CloseResourceZip();
  SetRenderResources(nullptr);
  store.renderFactory.reset();
  // Drops only the borrowed pointers; the windows themselves are not destroyed.
  store.windows.clear();
  // The font entries hold GDI+ fonts, and GDI+ objects must be deleted before GdiplusShutdown.
  store.fonts.RemoveAllFonts();
  if (store.memoryDc) DeleteDC(store.memoryDc);
  // Clearing the handle here and the token below keeps a second Shutdown from releasing them twice
  // and lets a later Startup make a new DC.
  store.memoryDc = nullptr;
  if (store.gdiplusToken) Gdiplus::GdiplusShutdown(store.gdiplusToken);
  store.gdiplusToken = 0;
}

void GlobalResources::SetResourcePath(const std::wstring& path) {
  std::wstring& stored = TheStore().resourcePath;
  stored = path;
  // An empty path stays empty, since a lone backslash would mean the root of the drive. "skins"
  // becomes "skins\", while "skins/" is kept as it is.
  if (!stored.empty() && stored.back() != L'\\' && stored.back() != L'/') stored += L'\\';
}

const std::wstring& GlobalResources::GetResourcePath() { return TheStore().resourcePath; }

// Loads whatever language the store holds now, so a caller that switches languages calls
// SetLanguage first.
void GlobalResources::ReloadLanguage(const std::wstring& resourcePath,
                                     const std::function<void()>& callback) {
  Store& store = TheStore();
  store.fonts.RemoveAllFonts();
  store.colors.clear();
  store.classes.clear();
  // Controls hold their decoded images themselves: they drop them, so that the next paint
  // decodes the images of the new language.
  for (Window* window : store.windows) {
    if (Control* root = window->GetRoot()) root->ClearImageCaches();
  }
  store.images.Clear();
  // An empty argument keeps the current resource path.
  if (!resourcePath.empty()) SetResourcePath(resourcePath);
  LoadGlobalXml();
  LoadLanguageFile(L"resources\\");
  // Runs once the new strings are loaded but before the windows are invalidated, so texts that the
  // callback sets are covered by the same repaint.
  if (callback) callback();
  for (Window* window : store.windows) {
    if (Control* root = window->GetRoot()) root->Invalidate();
  }
}

void GlobalResources::LoadGlobalXml() { GlobalSkinLoader::Load(L"global.xml"); }

void GlobalResources::LoadLanguageFile(const std::wstring& root) {
  const std::wstring path = root + L"lang\\" + GetLanguage() + L".ini";
  if (!IsResourceZipOpen()) {
    LangStringTable::GetInstance().LoadFromFile(path);
    return;
  }
  std::string bytes;
  // With an archive open there is no fallback to disk, unlike in ReadResourceFile: when the entry
  // is missing, the string table is not touched.
  if (ReadZipEntry(GetZipEntryPath(path), bytes)) {
    LangStringTable::GetInstance().LoadFromMemory(bytes.data(), bytes.size());
  }
}

void GlobalResources::SetAliasFaces(FontStore::Alias alias, const FontStore::AliasFaces& faces) {
  TheStore().fonts.SetAliasFaces(alias, faces);
}

HFONT GlobalResources::AddFont(const std::wstring& id, const std::wstring& faceName, int size,
                               bool bold, bool underline, bool italic, bool isDefault) {
  Store& store = TheStore();
  // The store gets both the size as written and the scaled one: 12 at 150 percent is passed as 12
  // and 18.
  return store.fonts.AddFont(store.memoryDc, id, faceName, size,
                             DpiScale::GetInstance().ScaleInt(size), bold, underline, italic,
                             isDefault);
}

const FontEntry* GlobalResources::GetFont(const std::wstring& id) {
  return TheStore().fonts.GetFont(id);
}

void GlobalResources::RemoveAllFonts() { TheStore().fonts.RemoveAllFonts(); }

const std::wstring& GlobalResources::GetDefaultFontId() {
  return TheStore().fonts.GetDefaultFontId();
}

// An unknown name gives 0, which is fully transparent as ARGB. The lookup also adds an entry for
// that name, so even this getter changes the map.
DWORD GlobalResources::GetTextColor(const std::wstring& name) { return TheStore().colors[name]; }

void GlobalResources::SetTextColor(const std::wstring& name, DWORD argb) {
  TheStore().colors[name] = argb;
}

std::wstring GlobalResources::GetClass(const std::wstring& name) {
  const auto& classes = TheStore().classes;
  const auto found = classes.find(name);
  // An unknown class and a class with no attributes both give an empty string, so a caller cannot
  // tell them apart.
  return found == classes.end() ? std::wstring() : found->second;
}

void GlobalResources::SetClass(const std::wstring& name, const std::wstring& attributes) {
  TheStore().classes[name] = attributes;
}

std::shared_ptr<ImageInfo> GlobalResources::GetCachedImage(const std::wstring& path) {
  std::wstring key = StringUtil::NormalizeFilePath(path);
  // The key has to be built exactly as in GetImage, or images stored there would not be found.
  // Nothing is decoded on a miss.
  if (IsResourceZipOpen()) key = GetZipEntryPath(key);
  return TheStore().images.Find(key);
}

std::shared_ptr<ImageInfo> GlobalResources::GetImage(const std::wstring& path) {
  std::wstring key = StringUtil::NormalizeFilePath(path);
  if (IsResourceZipOpen()) key = GetZipEntryPath(key);
  ImageCache& images = TheStore().images;
  if (std::shared_ptr<ImageInfo> cached = images.Find(key)) return cached;
  std::unique_ptr<ImageInfo> image = DecodeImage(key);
  // A failure is not remembered, so a path that cannot be decoded is tried again on each call.
  if (!image) return nullptr;
  return images.Insert(std::move(image));
}

void GlobalResources::SetResourceZip(std::unique_ptr<ZipReader> archive) {
  CloseResourceZip();
  // Passing null just closes the current archive, and reads go to disk from then on.
  TheStore().archive = std::move(archive);
}

bool GlobalResources::IsResourceZipOpen() { return TheStore().archive != nullptr; }

void GlobalResources::CloseResourceZip() {
  std::unique_ptr<ZipReader>& archive = TheStore().archive;
  if (archive) archive->Close();
  archive.reset();
}

bool GlobalResources::ReadZipEntry(const std::wstring& entryName, std::string& bytes) {
  ZipReader* archive = TheStore().archive.get();
  if (!archive || entryName.empty()) return false;
  int index = -1;
  ZipEntryInfo info;
  if (archive->FindEntry(entryName, index, &info) != ZipResult::kOk || index < 0) return false;
  // The size comes from the archive unchecked; a damaged one must not make us allocate it.
  if (info.uncompressedSize > kMaxZipEntrySize) return false;
  std::string data(info.uncompressedSize, '\0');
  // An empty entry counts as success and gives empty bytes without any unpacking.
  if (!data.empty() && archive->UnzipEntry(index, data.data(), data.size()) != ZipResult::kOk) {
    return false;
  }
  // The caller's string is replaced only here, after everything worked; on failure it keeps its
  // old content.
  bytes = std::move(data);
  return true;
}

HGLOBAL GlobalResources::ReadZipEntryToMemory(const std::wstring& path) {
  std::string bytes;
  // GetImage has already mapped its key when an archive is open, so the mapping runs twice on that
  // path and must leave its own result unchanged.
  if (!ReadZipEntry(GetZipEntryPath(path), bytes)) return nullptr;
  // The block passes to the caller, who must free it or hand it to an owner such as the stream in
  // DecodeImage. It is movable because CreateStreamOnHGlobal asks for that.
  HGLOBAL block = GlobalAlloc(GMEM_MOVEABLE | GMEM_NODISCARD, bytes.size());
  if (!block) return nullptr;
  if (void* data = GlobalLock(block)) {
    std::copy(bytes.begin(), bytes.end(), static_cast<char*>(data));
    GlobalUnlock(block);
    return block;
  }
  GlobalFree(block);
  return nullptr;
}

bool GlobalResources::ReadResourceFile(const std::wstring& path, std::string& bytes) {
  // A relative path is placed below the resource path: with "skins\main\" stored, "a.xml" becomes
  // "skins\main\a.xml". An absolute path is used without that prefix.
  const std::wstring full =
      StringUtil::NormalizeFilePath(IsRelativePath(path) ? TheStore().resourcePath + path : path);
  // An archive entry wins over a disk file of the same path; the disk is read only when the
  // archive gave nothing.
  return ReadZipEntry(GetZipEntryPath(full), bytes) || ReadDiskFile(full, bytes);
}

std::wstring GlobalResources::GetZipEntryPath(const std::wstring& path) {
  // The ui:: prefix is needed: without it the name would find this member first and the function
  // would call itself without end.
  return ui::GetZipEntryPath(path);
}

Control* GlobalResources::BuildCached(const std::wstring& path, CreateControlCallback callback,
                                      Window* window, Box* box) {
  auto& builders = TheStore().skinBuilders;
  // The path is compared as given, so two spellings of one file are parsed and kept separately. A
  // hit builds new controls from the parsed document without reading the file again.
  const auto cached = builders.find(path);
  if (cached != builders.end()) {
    return cached->second->Build(std::move(callback), window, nullptr, box);
  }
  auto builder = std::make_unique<SkinBuilder>();
  Control* built = builder->Create(path, std::move(callback), window, nullptr, box);
  // Only a builder that produced a control is kept, so a file that failed is read again on the
  // next call.
  if (built != nullptr) builders[path] = std::move(builder);
  return built;
}

Box* GlobalResources::CreateBoxFromXmlCached(const std::wstring& path,
                                             CreateControlCallback callback) {
  Control* built = BuildCached(path, std::move(callback), nullptr, nullptr);
  // A failed build gives null, which passes through the cast and the delete without effect.
  auto* box = dynamic_cast<Box*>(built);
  if (box == nullptr) delete built;  // not a container: nothing to hand out
  return box;
}

bool GlobalResources::FillBoxFromXmlCached(Box* box, const std::wstring& path,
                                           CreateControlCallback callback) {
  if (box == nullptr) return false;
  return BuildCached(path, std::move(callback), box->GetWindow(), box) != nullptr;
}

bool GlobalResources::FillBoxFromXml(Box* box, const std::wstring& path,
                                     CreateControlCallback callback) {
  if (box == nullptr) return false;
  // The builder lives only for this call, so the file is parsed each time; this suits content that
  // is built once or whose file may change.
  SkinBuilder builder;
  return builder.Create(path, std::move(callback), box->GetWindow(), nullptr, box) != nullptr;
}

void GlobalResources::AddWindow(Window* window) { TheStore().windows.push_back(window); }

void GlobalResources::RemoveWindow(Window* window) {
  std::vector<Window*>& windows = TheStore().windows;
  // Removes each occurrence of the pointer and does nothing for a window that is not listed.
  windows.erase(std::remove(windows.begin(), windows.end(), window), windows.end());
}

// This is the live list, not a copy: creating or destroying a window while walking it can
// invalidate the iterators.
const std::vector<Window*>& GlobalResources::GetWindowList() { return TheStore().windows; }

Window* GlobalResources::FindWindowByHandle(HWND hwnd) {
  for (Window* window : TheStore().windows) {
    if (window->GetHWND() == hwnd) return window;
  }
  return nullptr;
}

bool GlobalResources::FindResourceZipEntry(const std::wstring& name) {
  ZipReader* archive = TheStore().archive.get();
  int index = -1;
  // The name is looked up as it stands, so a file path has to go through GetZipEntryPath first.
  return archive != nullptr && archive->FindEntry(name, index, nullptr) == ZipResult::kOk &&
         index >= 0;
}

// Null before Startup and after Shutdown.
IRenderFactory* GlobalResources::GetRenderFactory() { return TheStore().renderFactory.get(); }

std::wstring GlobalResources::GetLanguage() {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.languageLock);
  // Returned by value, because a reference would be read after the lock is released, while another
  // thread may be changing the string.
  return store.language;
}
void GlobalResources::SetLanguage(const std::wstring& language) {
  Store& store = TheStore();
  std::lock_guard<std::mutex> guard(store.languageLock);
  store.language = language;
}
// A reference to the stored string, read without a lock; it shows the new value after a later
// SetImageLanguage.
const std::wstring& GlobalResources::GetImageLanguage() { return TheStore().imageLanguage; }
void GlobalResources::SetImageLanguage(const std::wstring& language) {
  TheStore().imageLanguage = language;
}
const std::wstring& GlobalResources::GetChannelCode() { return TheStore().channelCode; }
void GlobalResources::SetChannelCode(const std::wstring& channel) {
  TheStore().channelCode = channel;
}
// Holds an empty function until a callback is set, and calling an empty std::function throws, so
// test it first.
const CreateControlCallback& GlobalResources::GetCreateControlCallback() {
  return TheStore().createControl;
}
void GlobalResources::SetCreateControlCallback(CreateControlCallback callback) {
  TheStore().createControl = std::move(callback);
}
// Empty until a face is set, whereas the two default colour names below start with a value.
const std::wstring& GlobalResources::GetDefaultWindowFontFace() {
  return TheStore().defaultWindowFontFace;
}
void GlobalResources::SetDefaultWindowFontFace(const std::wstring& face) {
  TheStore().defaultWindowFontFace = face;
}
const std::wstring& GlobalResources::GetDefaultTextColorName() {
  return TheStore().defaultTextColorName;
}
void GlobalResources::SetDefaultTextColorName(const std::wstring& name) {
  TheStore().defaultTextColorName = name;
}
const std::wstring& GlobalResources::GetDefaultDisabledTextColorName() {
  return TheStore().defaultDisabledTextColorName;
}
void GlobalResources::SetDefaultDisabledTextColorName(const std::wstring& name) {
  TheStore().defaultDisabledTextColorName = name;
}

}  // namespace ui
