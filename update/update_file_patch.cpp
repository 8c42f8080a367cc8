#include "update/update_file_patch.h"

#include <cstdio>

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
    std::string reason;
    if (ApplyPatchInMemoryA(installedFile, newFile, patchFile, &reason) == 0) return true;
    // The pass reports the code; the reason goes to the log.
    std::fprintf(stderr, "patch %s: %s\n", patchFile.c_str(), reason.c_str());
    return false;
  }
  const bool done =
      ApplyPatchStreamedA(installedFile, newFile, patchFile, streamStatus) == kPatchStreamDone;
  code = streamStatus;
  return done;
}
