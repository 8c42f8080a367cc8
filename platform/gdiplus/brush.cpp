/*
 * Reports the last failure once, since reading it resets it to Ok.
 */
#include "platform/gdiplus/brush.h"

namespace Gdiplus {

Status Brush::GetLastStatus() const {
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
