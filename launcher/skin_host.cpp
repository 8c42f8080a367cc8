#include "launcher/skin_host.h"

#include <atomic>

namespace {

std::atomic<SkinHost*> installed{nullptr};

}  // namespace

SkinHost* SkinHost::Installed() { return installed.load(); }

void SkinHost::Install(SkinHost* host) { installed.store(host); }
