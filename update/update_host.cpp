/*
 * Holds the process-wide host pointer; Install must run before the first Get.
 */
#include "update/update_host.h"

#include <atomic>

namespace {

std::atomic<UpdateHost*> installed{nullptr};

}  // namespace

UpdateHost& UpdateHost::Get() { return *installed.load(); }

void UpdateHost::Install(UpdateHost* host) { installed.store(host); }
