#include "base/folder_util.h"

#include <sys/stat.h>
#include <sys/statvfs.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <system_error>

#include "base/fs_path.h"
#include "base/path_text.h"

namespace fs = std::filesystem;

namespace {

// A folder is a real folder, never a link to one; a file is a regular file or a link to one.
enum class EntryKind { kFolder, kFile, kOther };

struct FolderEntry {
  std::string name;
  EntryKind kind;
};

EntryKind KindOf(const fs::directory_entry& entry) {
  std::error_code error;
  const fs::file_status own = entry.symlink_status(error);
  if (error) return EntryKind::kOther;
  if (fs::is_directory(own)) return EntryKind::kFolder;
  if (fs::is_regular_file(own)) return EntryKind::kFile;
  if (!fs::is_symlink(own)) return EntryKind::kOther;
  const fs::file_status target = entry.status(error);
  return !error && fs::is_regular_file(target) ? EntryKind::kFile : EntryKind::kOther;
}

// The folder's entries sorted by name. False when the listing cannot start or breaks off.
bool ListFolder(const std::string& folder, std::vector<FolderEntry>& entries) {
  entries.clear();
  std::error_code error;
  fs::directory_iterator it(FsPath(folder), error);
  if (error) return false;
  for (; it != fs::directory_iterator(); it.increment(error)) {
    if (error) return false;
    entries.push_back({it->path().filename().string(), KindOf(*it)});
  }
  if (error) return false;
  std::sort(entries.begin(), entries.end(),
            [](const FolderEntry& a, const FolderEntry& b) { return a.name < b.name; });
  return true;
}

// Removes one entry that is not a folder of its own (file, link, special file).
void RemoveEntry(const std::string& path) {
  std::error_code ignored;
  fs::remove(FsPath(path), ignored);
}

void DeleteFolderContentsAndFolder(const std::string& folder) {
  const std::string prefix = NormalizeDirPathA(folder, true);
  std::vector<FolderEntry> entries;
  if (!ListFolder(prefix, entries)) return;
  for (const FolderEntry& entry : entries) {
    if (entry.kind == EntryKind::kFolder) {
      DeleteFolderContentsAndFolder(prefix + entry.name);
    } else {
      RemoveEntry(prefix + entry.name);
    }
  }
  std::error_code ignored;
  fs::remove(FsPath(prefix), ignored);
}

// The nearest existing folder at or above the absolute form of `path`.
bool NearestExistingFolder(const std::string& path, fs::path& folder) {
  std::error_code error;
  folder = fs::absolute(FsPath(path), error).lexically_normal();
  if (error) return false;
  while (!fs::is_directory(folder, error)) {
    if (!folder.has_relative_path()) return false;
    folder = folder.parent_path();
  }
  return true;
}

}  // namespace

bool CreateDirectoryChainA(const std::string& path) {
  if (path.empty()) return false;
  const std::string normalized = NormalizeDirPathA(path, true);
  for (size_t at = normalized.find('\\', 1); at != std::string::npos;
       at = normalized.find('\\', at + 1)) {
    const std::string prefix = normalized.substr(0, at + 1);
    if (prefix == ".\\") continue;
    // An existing folder is fine; whether the whole chain exists is checked at the end.
    mkdir(FsPath(prefix).c_str(), 0777);
  }
  return IsDirectoryA(normalized);
}

bool CreateDirectoryChainW(const std::wstring& path) {
  return CreateDirectoryChainA(NarrowPath(path));
}

void DeleteDirectoryTree(const std::string& path) {
  const fs::path top = FsPath(NormalizeDirPathA(path, false));
  std::error_code error;
  const fs::file_status status = fs::symlink_status(top, error);
  if (error) return;
  if (fs::is_symlink(status)) {
    fs::remove(top, error);
    return;
  }
  if (fs::is_directory(status)) DeleteFolderContentsAndFolder(path);
}

bool IsDirectoryA(const std::string& path) {
  std::error_code error;
  return !path.empty() && fs::is_directory(FsPath(path), error);
}

bool IsDirectoryW(const std::wstring& path) { return IsDirectoryA(NarrowPath(path)); }

int ListFilesRecursive(const std::string& folder, std::vector<std::string>& files,
                       std::vector<std::string> exclude) {
  const std::string prefix = NormalizeDirPathA(folder, true);
  std::vector<FolderEntry> entries;
  if (!ListFolder(prefix, entries)) return -1;
  std::vector<std::string> subfolders;
  for (const FolderEntry& entry : entries) {
    if (entry.kind == EntryKind::kFile) {
      files.push_back(prefix + entry.name);
    } else if (entry.kind == EntryKind::kFolder &&
               std::find(exclude.begin(), exclude.end(), entry.name) == exclude.end()) {
      subfolders.push_back(prefix + entry.name);
    }
  }
  for (const std::string& subfolder : subfolders) ListFilesRecursive(subfolder, files, exclude);
  return static_cast<int>(files.size());
}

int ListSubfolderNames(const std::string& folder, std::vector<std::string>& names) {
  names.clear();
  std::vector<FolderEntry> entries;
  if (!ListFolder(NormalizeDirPathA(folder, true), entries)) return -1;
  for (const FolderEntry& entry : entries) {
    if (entry.kind == EntryKind::kFolder) names.push_back(entry.name);
  }
  return static_cast<int>(names.size());
}

bool GetDiskSpaceA(const std::string& path, uint64_t& totalBytes, uint64_t& freeBytes) {
  fs::path folder;
  if (path.empty() || !NearestExistingFolder(path, folder)) return false;
  struct statvfs info;
  if (statvfs(folder.c_str(), &info) != 0) return false;
  totalBytes = static_cast<uint64_t>(info.f_blocks) * info.f_frsize;
  freeBytes = static_cast<uint64_t>(info.f_bavail) * info.f_frsize;
  return true;
}

bool GetDiskSpaceW(const std::wstring& path, uint64_t& totalBytes, uint64_t& freeBytes) {
  return GetDiskSpaceA(NarrowPath(path), totalBytes, freeBytes);
}
