#include "app/font_installer.h"

#include <filesystem>
#include <fstream>

#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/replacing_copy.h"
#include "launcher/command_line.h"
#include "launcher/registry_util.h"
#include "launcher/update_list_applier.h"
#include "platform/registry.h"
#include "platform/user_font_folder.h"
#include "platform/windows.h"
#include "ui/render/render_context_gdiplus.h"
#include "ui/window/global_resources.h"

namespace {

bool CanOpenForReading(const std::string& path) {
  std::error_code error;
  return std::filesystem::is_regular_file(FsPath(path), error) &&
         std::ifstream(FsPath(path), std::ios::binary).is_open();
}

// The font's bytes from the executable's resources; false when there is no such resource.
bool LoadFontResource(int id, std::string& bytes) {
  HRSRC found = FindResourceW(nullptr, MAKEINTRESOURCEW(id), L"FONTS");
  if (found == nullptr) return false;
  HGLOBAL loaded = LoadResource(nullptr, found);
  const void* data = loaded != nullptr ? LockResource(loaded) : nullptr;
  if (data == nullptr) return false;
  bytes.assign(static_cast<const char*>(data), SizeofResource(nullptr, found));
  return true;
}

bool InstallFont(const FontTableRow& row) {
  const std::string target = InstalledFontPath(row);
  if (!CanOpenForReading(target)) {
    std::string bytes;
    if (!LoadFontResource(row.resourceId, bytes)) return false;
    std::error_code error;
    if (!CreateDirectoryChainA(platform::UserFontFolder()) ||
        !WriteFileReplacing(bytes, target, error)) {
      return false;
    }
  }
  return SetRegistryStringIfChanged(kFontsRegistryKey, L"", row.registryValueName, row.fileName) >=
         0;
}

// The CJK faces of rows 2 (regular) and 3 (bold): the regular one for normal and italic text,
// the bold one for bold text.
ui::FontStore::AliasFaces InstalledFaces() {
  return {kFontTable[2].faceName, kFontTable[3].faceName, kFontTable[2].faceName};
}

// No option given: on; otherwise on only for the exact texts "text_anti_alias" and "taa".
bool TextAntiAliasWanted() {
  const CommandLine::Value& option = CommandLine::Current().textRenderingOption();
  return !option.given || option.text == L"text_anti_alias" || option.text == L"taa";
}

}  // namespace

std::string InstalledFontPath(const FontTableRow& row) {
  return platform::UserFontFolder() + "/" + NarrowPath(row.fileName);
}

bool InstallFonts() {
  for (const FontTableRow& row : kFontTable) {
    if (!InstallFont(row)) return false;
  }
  (void)ApplyFontUpdateList();
  // A face whose file fontconfig cannot read falls back like any unknown face.
  for (const FontTableRow& row : kFontTable) (void)platform::AddUserFont(InstalledFontPath(row));
  ui::GlobalResources::SetAliasFaces(ui::FontStore::kSystem, InstalledFaces());
  ApplyInstalledFontFaces();
  ui::RenderContext_GdiPlus::SetTextAntiAlias(TextAntiAliasWanted());
  return true;
}

void ApplyInstalledFontFaces() {
  ui::GlobalResources::SetAliasFaces(ui::FontStore::kButton, InstalledFaces());
}

void RemoveFonts(std::map<std::wstring, std::error_code>& failures) {
  HKEY key = nullptr;
  if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, kFontsRegistryKey, 0, KEY_SET_VALUE, &key) ==
      ERROR_SUCCESS) {
    for (const FontTableRow& row : kFontTable) (void)RegDeleteValueW(key, row.registryValueName);
    RegCloseKey(key);
  }
  PostMessageW(HWND_BROADCAST, WM_FONTCHANGE, 0, 0);
  for (const FontTableRow& row : kFontTable) {
    const std::string file = InstalledFontPath(row);
    if (!CanOpenForReading(file)) continue;
    std::error_code error;
    if (!std::filesystem::remove(FsPath(file), error) && error) failures[row.fileName] = error;
  }
}
