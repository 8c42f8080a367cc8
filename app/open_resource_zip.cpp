#include "app/open_resource_zip.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "base/launcher_dirs.h"
#include "base/path_util.h"
#include "platform/win_resource.h"
#include "ui/resources/zip_reader.h"
#include "ui/window/global_resources.h"

namespace {

// The skin archive opens with an empty password.
constexpr const char* kResourceZipPassword = "";

// Copies resources.zip beside the update folder's other files and opens the copy; null when
// there is no resources.zip or the copy cannot be made or read as an archive.
std::unique_ptr<ui::ZipReader> OpenCopiedArchive() {
  const std::wstring source = std::wstring(GetLauncherDirW()) + L"\\resources.zip";
  if (!std::ifstream(base::NativePath(source), std::ios::binary)) return nullptr;
  // The open archive may be the previous copy: it is closed before the copy is overwritten.
  ui::GlobalResources::CloseResourceZip();
  const std::wstring copy = std::wstring(GetUpdateDirW()) + L"\\tmp_resources.zip";
  std::error_code error;
  std::filesystem::copy_file(base::NativePath(source), base::NativePath(copy),
                             std::filesystem::copy_options::overwrite_existing, error);
  if (error) return nullptr;
  return ui::OpenZipReader(copy.c_str(), 0, ui::ZipSourceKind::kFileName, kResourceZipPassword);
}

std::unique_ptr<ui::ZipReader> OpenEmbeddedArchive() {
  HRSRC resource = FindResourceW(nullptr, MAKEINTRESOURCEW(kResourceZipId), kResourceZipType);
  if (!resource) return nullptr;
  const void* data = LockResource(LoadResource(nullptr, resource));
  const DWORD size = SizeofResource(nullptr, resource);
  if (!data || size == 0) return nullptr;
  return ui::OpenZipReader(data, size, ui::ZipSourceKind::kMemory, kResourceZipPassword);
}

}  // namespace

void OpenResourceZip() {
  std::unique_ptr<ui::ZipReader> archive = OpenCopiedArchive();
  if (!archive) archive = OpenEmbeddedArchive();
  ui::GlobalResources::SetResourceZip(std::move(archive));
}
