/*
 * Picks the patch method from the option, runs it on the patch beside the new file and reports a
 * code for failures.
 */
#include "update/update_file_patch.h"

#include <cstdio>

#include "update/patch_applier.h"

namespace {

constexpr int kInMemoryFailureCode = 10000;

}  // namespace

// `enabled` is fixed here, so a list filled later does not turn patching on.
UpdateFilePatch::UpdateFilePatch(int patchOption, const VersionMap& patches)
    : patchOption(patchOption), enabled(patchOption > 0 && !patches.empty()), patches(patches) {}

bool UpdateFilePatch::Apply(const std::string& installedFile, const std::string& newFile,
                            int& code) {
  const std::string patchFile = newFile + ".patch";
  bool done = false;
  if (patchOption == 1) {
    std::string reason;
    done = ApplyPatchInMemoryA(installedFile, newFile, patchFile, &reason) == 0;
    // The pass reports the code; the reason goes to the log.
    if (!done) std::fprintf(stderr, "patch %s: %s\n", patchFile.c_str(), reason.c_str());
  } else {
    done = ApplyPatchStreamedA(installedFile, newFile, patchFile, streamStatus) == kPatchStreamDone;
  }
  // Set on success too: option 1 yields 10000 even when the patch worked, so callers must test the
  // return value first.
  code = FailureCode();
  return done;
}

int UpdateFilePatch::FailureCode() const {
  return patchOption == 1 ? kInMemoryFailureCode : streamStatus;
}
