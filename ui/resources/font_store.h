// The skin's fonts by id, the default font id, and the configured faces behind the two face
// aliases "system" and "button" with whether each could be created. UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>

#include "platform/gdi/gdi_types.h"
#include "ui/resources/font_entry.h"

namespace ui {

class FontStore {
 public:
  // The two face aliases a skin may name instead of a real face.
  enum Alias { kSystem = 0, kButton = 1 };
  // Faces of an alias: for normal, bold and italic text.
  struct AliasFaces {
    std::wstring normal;
    std::wstring bold;
    std::wstring italic;
  };

  // fallbackFace stands in for an alias face that could not be created.
  explicit FontStore(std::wstring fallbackFace) : fallbackFace_(std::move(fallbackFace)) {}

  void SetAliasFaces(Alias alias, const AliasFaces& faces) { aliases_[alias].faces = faces; }
  // Tries each configured face on the memory DC and remembers which ones can be created; an
  // empty face counts as not available.
  void ProbeAliasFaces(HDC dc);

  // Makes a font of size (96-DPI pixels; scaledSize is the same for the screen) and enters it
  // under the id (an empty id becomes the number of fonts entered so
  // far, as decimal text). An id that is already present keeps its first font; isDefault moves
  // the default id to this id either way. Returns the GDI font of the id, or null when neither
  // the face nor the sans-serif fallback yields a font (nothing is entered then).
  HFONT AddFont(HDC dc, const std::wstring& id, const std::wstring& faceName, int size,
                int scaledSize, bool bold, bool underline, bool italic, bool isDefault);
  // The font of an id; an empty id means the default font. Null when there is none.
  const FontEntry* GetFont(const std::wstring& id) const;
  // Deletes every font; the default id is kept.
  void RemoveAllFonts() { fonts_.clear(); }

  const std::wstring& GetDefaultFontId() const { return defaultFontId_; }

 private:
  struct AliasState {
    AliasFaces faces;
    bool normalAvailable = false;
    bool boldAvailable = false;
    bool italicAvailable = false;
  };

  // The face that a face name stands for: an alias resolves to its configured face for the
  // style, or to the fallback face when that one is not available.
  std::wstring ResolveFace(const std::wstring& faceName, bool bold, bool italic) const;
  static std::unique_ptr<FontEntry> MakeFont(HDC dc, const std::wstring& face, int size,
                                             int scaledSize, bool bold, bool underline,
                                             bool italic);

  std::map<std::wstring, std::unique_ptr<FontEntry>> fonts_;
  std::wstring defaultFontId_;
  std::wstring fallbackFace_;
  AliasState aliases_[2];
};

}  // namespace ui
