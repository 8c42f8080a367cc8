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
  const bool done = patchOption == 1
                        ? ApplyPatchInMemoryA(installedFile, newFile, patchFile) == 0
                        : ApplyPatchStreamedA(installedFile, newFile, patchFile, streamStatus) == 0;
  code = FailureCode();
  return done;
}

int UpdateFilePatch::FailureCode() const {
  return patchOption == 1 ? kInMemoryFailureCode : streamStatus;
}
