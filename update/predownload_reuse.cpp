/*
 * Moves one pre-downloaded file from its digest-named place in the pre-download folder to its real
 * path in the update folder. What already lies at the target decides first: a complete file stays,
 * and a partial one stays or gives way depending on the resume records. A source that is itself
 * partial takes its resume record along and still reports false, so that the caller runs the
 * download.
 */
#include "update/predownload_reuse.h"

#include <filesystem>

#include "base/file_digest.h"
#include "base/folder_util.h"
#include "base/fs_path.h"
#include "base/path_text.h"
#include "base/relative_path.h"
#include "update/download_manager.h"
#include "update/resume_file.h"

namespace {

namespace fs = std::filesystem;

bool Exists(const std::string& path) {
  std::error_code ignored;
  return fs::exists(FsPath(path), ignored);
}

void Remove(const std::string& path) {
  std::error_code ignored;
  fs::remove(FsPath(path), ignored);
}

// A rename, else a copy that replaces the target.
bool MoveOrCopy(const std::string& from, const std::string& to) {
  std::error_code error;
  fs::rename(FsPath(from), FsPath(to), error);
  if (!error) return true;
  // Unlike the rename, the copy leaves the source file behind.
  return fs::copy_file(FsPath(from), FsPath(to), fs::copy_options::overwrite_existing, error);
}

}  // namespace

bool ReusePreDownloadedFile(const std::string& preFolder, const std::string& updateFolder,
                            const std::string& relPath, const std::string& md5, bool verify) {
  // The digest serves as a file name below, so it must be plain MD5 text before it joins the path.
  if (!IsMd5Text(md5)) return false;
  const std::string source = NormalizeDirPathA(preFolder, true) + md5;
  if (!Exists(source)) return false;
  const std::string sourceResume = ResumeFilePath(source);
  const bool partial = Exists(sourceResume);
  std::string target;
  if (!JoinRelativePath(updateFolder, relPath, target)) return false;
  const std::string targetResume = ResumeFilePath(target);

  if (Exists(target)) {
    const bool targetPartial = Exists(targetResume);
    // A complete file is verified by the download itself; a partial download of the same file
    // in the update folder goes on unless the pre-download finished it.
    if (!targetPartial) return false;
    // Of two partial copies, the one at the target wins when its resume record matches this
    // digest.
    if (partial && DownloadManager::GetInstance().HasResumeInfo(target, md5)) return false;
    Remove(target);
    Remove(targetResume);
  } else {
    std::string folder;
    std::string name;
    if (SplitPathA(target, folder, name) && !IsDirectoryA(folder)) CreateDirectoryChainA(folder);
    // A record left without its file would describe bytes that are no longer there.
    Remove(targetResume);
  }
  if (!MoveOrCopy(source, target)) return false;
  if (partial) {
    MoveOrCopy(sourceResume, targetResume);
    return false;
  }
  if (!verify) return true;
  std::string digest;
  int64_t size = 0;
  return CheckFileMd5(target, md5, digest, size);
}
