#include "update/update_file_patch.h"

#include "update/patch_applier.h"

namespace {

constexpr int kInMemoryFailureCode = 10000;

}  // namespace

UpdateFilePatch::UpdateFilePatch(int patchOption, const VersionMap& patches)
    : patchOption(patchOption), enabled(patchOption > 0 && !patches.empty()), patches(patches) {}

bool UpdateFilePatch::Apply(const std::string& installedFile, const std::string& newFile,
                            int& code) {
  const std::string patchFile = newFile + ".patch";
  if (patchOption == 1) {
    code = kInMemoryFailureCode;
    return ApplyPatchInMemoryA(installedFile, newFile, patchFile) == 0;
  }
  const bool done = ApplyPatchStreamedA(installedFile, newFile, patchFile, streamStatus) == 0;
  code = streamStatus;
  return done;
}
