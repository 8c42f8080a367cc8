#include "platform/gdiplus/gdiplus_startup.h"

#include <atomic>

namespace Gdiplus {

namespace {
std::atomic<ULONG_PTR> nextToken{1};
}  // namespace

Status GdiplusStartup(ULONG_PTR* token, const GdiplusStartupInput* input,
                      GdiplusStartupOutput* output) {
  if (!token || !input) return InvalidParameter;
  if (input->GdiplusVersion != 1) return UnsupportedGdiplusVersion;
  // No background thread exists, so there are no hooks to hand out.
  if (output) *output = GdiplusStartupOutput{};
  *token = nextToken++;
  return Ok;
}

void GdiplusShutdown(ULONG_PTR) {}

}  // namespace Gdiplus
