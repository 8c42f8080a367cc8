/*
 * Defines the one shared cancel flag, which starts out unset.
 */
#include "update/patch_cancel_flag.h"

std::atomic<bool> PatchCancelRequested{false};
