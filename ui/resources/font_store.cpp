/*
 * Creates the skin's fonts as matching pairs of a GDI and a GDI+ font and keeps them by id.
 * AddFont turns the face name into a real face, has MakeFont build the entry and then stores it;
 * GetFont only looks up. Alias faces have to be set and then probed before fonts that use them are
 * added, because an alias that has not been probed resolves to the fallback face.
 */
#include "ui/resources/font_store.h"

#include <cwchar>

#include "platform/gdi/gdi.h"

namespace ui {

namespace {

// The logical font that every skin font starts from: the stock GUI font with the default
// character set.
LOGFONTW DefaultLogFont() {
  LOGFONTW logFont{};
  GetObjectW(GetStockObject(DEFAULT_GUI_FONT), sizeof(logFont), &logFont);
  logFont.lfCharSet = DEFAULT_CHARSET;
  return logFont;
}

void SetFace(LOGFONTW& logFont, const std::wstring& face) {
  std::wcsncpy(logFont.lfFaceName, face.c_str(), LF_FACESIZE - 1);
  // wcsncpy writes no terminator when the face fills the count, so the last place is set here;
  // longer names are cut to 31 characters.
  logFont.lfFaceName[LF_FACESIZE - 1] = L'\0';
}

// Whether a GDI+ font can be made of the face; an empty face cannot.
bool CanCreate(HDC dc, LOGFONTW& logFont, const std::wstring& face) {
  if (face.empty()) return false;
  SetFace(logFont, face);
  Gdiplus::Font probe(dc, &logFont);
  return probe.GetLastStatus() == Gdiplus::Ok;
}

}  // namespace

void FontStore::ProbeAliasFaces(HDC dc) {
  for (AliasState& alias : aliases_) {
    LOGFONTW logFont = DefaultLogFont();
    // A negative height asks for the em height in pixels rather than the cell height.
    logFont.lfHeight = -12;
    alias.normalAvailable = CanCreate(dc, logFont, alias.faces.normal);
    logFont.lfWeight += FW_BOLD;
    alias.boldAvailable = CanCreate(dc, logFont, alias.faces.bold);
    logFont.lfItalic = TRUE;
    alias.italicAvailable = CanCreate(dc, logFont, alias.faces.italic);
  }
}

std::wstring FontStore::ResolveFace(const std::wstring& faceName, bool bold, bool italic) const {
  const AliasState* alias = nullptr;
  if (faceName == L"system") alias = &aliases_[kSystem];
  if (faceName == L"button") alias = &aliases_[kButton];
  if (!alias) return faceName;
  // Bold is tested before italic, so text that is both takes the alias's bold face. Names other
  // than the two aliases have already been returned unchanged.
  if (bold) return alias->boldAvailable ? alias->faces.bold : fallbackFace_;
  if (!italic) return alias->normalAvailable ? alias->faces.normal : fallbackFace_;
  return alias->italicAvailable ? alias->faces.italic : fallbackFace_;
}

std::unique_ptr<FontEntry> FontStore::MakeFont(HDC dc, const std::wstring& face, int size,
                                               int scaledSize, bool bold, bool underline,
                                               bool italic) {
  auto entry = std::make_unique<FontEntry>();
  entry->size = scaledSize;
  entry->bold = bold;
  entry->underline = underline;
  entry->italic = italic;

  LOGFONTW logFont = DefaultLogFont();
  SetFace(logFont, face);
  logFont.lfHeight = -entry->size;
  if (bold) logFont.lfWeight += FW_BOLD;
  logFont.lfUnderline = underline ? TRUE : FALSE;
  logFont.lfItalic = italic ? TRUE : FALSE;
  entry->handle = CreateFontIndirectW(&logFont);
  entry->gdiplusFont = std::make_unique<Gdiplus::Font>(dc, &logFont);
  if (!entry->handle || entry->gdiplusFont->GetLastStatus() != Gdiplus::Ok) {
    // The generic sans-serif family in points, with the unscaled size as its em size.
    if (entry->handle) DeleteObject(entry->handle);
    // Cleared at once because the entry's destructor deletes any handle it still holds, and the
    // returns below would otherwise delete this one twice.
    entry->handle = nullptr;
    const int style = (bold ? Gdiplus::FontStyleBold : 0) |
                      (italic ? Gdiplus::FontStyleItalic : 0) |
                      (underline ? Gdiplus::FontStyleUnderline : 0);
    entry->gdiplusFont = std::make_unique<Gdiplus::Font>(Gdiplus::FontFamily::GenericSansSerif(),
                                                         static_cast<Gdiplus::REAL>(size), style,
                                                         Gdiplus::UnitPoint);
    if (entry->gdiplusFont->GetLastStatus() != Gdiplus::Ok) return nullptr;
    Gdiplus::Graphics graphics(dc);
    // Refills logFont from the fallback font, so that the GDI font and the recorded face name
    // describe the font really used, not the face that failed.
    if (entry->gdiplusFont->GetLogFontW(&graphics, &logFont) != Gdiplus::Ok) return nullptr;
    entry->handle = CreateFontIndirectW(&logFont);
    if (!entry->handle) return nullptr;
  }
  entry->faceName = logFont.lfFaceName;
  return entry;
}

HFONT FontStore::AddFont(HDC dc, const std::wstring& id, const std::wstring& faceName, int size,
                         int scaledSize, bool bold, bool underline, bool italic, bool isDefault) {
  // Named fonts count too: with two fonts entered, an empty id becomes "2".
  const std::wstring key = id.empty() ? std::to_wstring(fonts_.size()) : id;
  std::unique_ptr<FontEntry> entry =
      MakeFont(dc, ResolveFace(faceName, bold, italic), size, scaledSize, bold, underline, italic);
  // Reached before the id is looked up, so a font that cannot be made gives null and leaves the
  // default id alone even when the id already has a font.
  if (!entry) return nullptr;
  // An id already present keeps its font; the new one is dropped rather than leaked.
  const auto slot = fonts_.try_emplace(key, std::move(entry)).first;
  if (isDefault) defaultFontId_ = key;
  // The handle stays owned by the stored entry and is valid until RemoveAllFonts or the end of the
  // store.
  return slot->second->handle;
}

const FontEntry* FontStore::GetFont(const std::wstring& id) const {
  // With no default set, the empty id finds nothing, since AddFont never stores an empty key.
  const auto found = fonts_.find(id.empty() ? defaultFontId_ : id);
  return found == fonts_.end() ? nullptr : found->second.get();
}

}  // namespace ui
