// The process-wide store of what the skin gives every window: the resource path, the render
// factory, fonts by id, colours by name, style classes, decoded images, the language and the
// skin archive. Static members only; started once on the UI thread after the skin archive has
// been opened and before the first window, shut down in the UI thread's clean-up. UI thread only.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/com/global_memory.h"
#include "platform/gdi/gdi_types.h"
#include "ui/render/image_info.h"
#include "ui/resources/font_entry.h"
#include "ui/resources/font_store.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/create_control_callback.h"

namespace ui {

class Box;
class Control;
class IRenderFactory;
class Window;

class GlobalResources {
 public:
  GlobalResources() = delete;

  // Makes the render factory, sets the resource path to resourcePath + theme, makes the
  // process DPI-aware and takes the screen DPI, starts GDI+ and the memory DC, probes the alias
  // faces, loads global.xml and the language file resourcePath + "lang\" + language + ".ini",
  // and registers the common control classes (the tooltip).
  static void Startup(const std::wstring& resourcePath, const std::wstring& theme,
                      const std::wstring& language);
  // Closes the archive, drops the render factory and the fonts, ends GDI+.
  static void Shutdown();

  // Stores the path with a trailing separator ("\" appended unless it ends with "\" or "/").
  static void SetResourcePath(const std::wstring& path);
  static const std::wstring& GetResourcePath();

  // Rebuilds fonts, colours and classes from global.xml, empties the image cache (the windows'
  // controls drop their images too) and loads the current language's file; an empty path keeps
  // the resource path. Runs the callback when it is not empty, then repaints every window.
  static void ReloadLanguage(const std::wstring& resourcePath,
                             const std::function<void()>& callback);

  // --- Fonts ---------------------------------------------------------------------------------
  static void SetAliasFaces(FontStore::Alias alias, const FontStore::AliasFaces& faces);
  static HFONT AddFont(const std::wstring& id, const std::wstring& faceName, int size, bool bold,
                       bool underline, bool italic, bool isDefault);
  static const FontEntry* GetFont(const std::wstring& id);
  static void RemoveAllFonts();
  static const std::wstring& GetDefaultFontId();

  // --- Colours and classes -------------------------------------------------------------------
  // ARGB of a colour name; an unknown name gives 0 and is entered with 0.
  static DWORD GetTextColor(const std::wstring& name);
  static void SetTextColor(const std::wstring& name, DWORD argb);
  // The attribute list of a style class; empty when the class is unknown.
  static std::wstring GetClass(const std::wstring& name);
  static void SetClass(const std::wstring& name, const std::wstring& attributes);

  // --- Images --------------------------------------------------------------------------------
  // The shared image of a path, decoded from the archive or else from disk on first use;
  // empty when neither yields a decodable image.
  static std::shared_ptr<ImageInfo> GetImage(const std::wstring& path);
  // The live cached image of a path; never loads.
  static std::shared_ptr<ImageInfo> GetCachedImage(const std::wstring& path);

  // --- The skin archive ----------------------------------------------------------------------
  // Replaces the archive (the previous one is closed); null leaves none open.
  static void SetResourceZip(std::unique_ptr<ZipReader> archive);
  static bool IsResourceZipOpen();
  static void CloseResourceZip();
  // A movable block with the whole entry of the path, or null; the caller frees it.
  static HGLOBAL ReadZipEntryToMemory(const std::wstring& path);
  // The bytes of a skin file: a relative path is taken below the resource path; the archive is
  // tried first, then the disk.
  static bool ReadResourceFile(const std::wstring& path, std::string& bytes);
  static std::wstring GetZipEntryPath(const std::wstring& path);
  // Whether the open archive has the entry (a name in archive form).
  static bool FindResourceZipEntry(const std::wstring& name);

  // --- Skin files built into boxes -----------------------------------------------------------
  // A new box built from the skin file (no window, no parent). The parsed file is kept under
  // its path, so later calls build without loading or parsing it again. Null when the file
  // cannot be built or its first control is not a box.
  static Box* CreateBoxFromXmlCached(const std::wstring& path, CreateControlCallback callback);
  // Builds the skin file's first control element into the box (its attributes to the box, its
  // children as the box's children) for the box's window, through the parse cache. False when
  // nothing was built.
  static bool FillBoxFromXmlCached(Box* box, const std::wstring& path,
                                   CreateControlCallback callback);
  // As FillBoxFromXmlCached, but loads and parses the file every time and caches nothing.
  static bool FillBoxFromXml(Box* box, const std::wstring& path, CreateControlCallback callback);

  // --- Windows -------------------------------------------------------------------------------
  // Every initialised window, in order of Init.
  static void AddWindow(Window* window);
  static void RemoveWindow(Window* window);
  static const std::vector<Window*>& GetWindowList();
  // The window of a handle, or null.
  static Window* FindWindowByHandle(HWND hwnd);

  // --- Settings read by windows and controls ------------------------------------------------
  static IRenderFactory* GetRenderFactory();
  // The language code; unlike the rest of the store, readable from any thread (telemetry
  // reads it on the worker), so it is handed out as a copy.
  static std::wstring GetLanguage();
  static void SetLanguage(const std::wstring& language);
  static const std::wstring& GetImageLanguage();
  static void SetImageLanguage(const std::wstring& language);
  static const std::wstring& GetChannelCode();
  static void SetChannelCode(const std::wstring& channel);
  static const std::wstring& GetDefaultWindowFontFace();
  static void SetDefaultWindowFontFace(const std::wstring& face);
  static const std::wstring& GetDefaultTextColorName();
  static void SetDefaultTextColorName(const std::wstring& name);
  static const std::wstring& GetDefaultDisabledTextColorName();
  static void SetDefaultDisabledTextColorName(const std::wstring& name);
  // Asked by the skin builder before a window's own factory; empty until set.
  static const CreateControlCallback& GetCreateControlCallback();
  static void SetCreateControlCallback(CreateControlCallback callback);

 private:
  static void LoadGlobalXml();
  // Builds the skin file with its cached builder, or loads it with a new builder that is kept
  // under the path when the build makes a control.
  static Control* BuildCached(const std::wstring& path, CreateControlCallback callback,
                              Window* window, Box* box);
  // Loads root + "lang\" + language + ".ini" from the archive when one is open, else from disk.
  static void LoadLanguageFile(const std::wstring& root);
  // The whole entry of an archive name; false without an archive or entry, when the entry
  // claims more than 64 MiB, or when it fails.
  static bool ReadZipEntry(const std::wstring& entryName, std::string& bytes);
};

}  // namespace ui
