#include "update/apply_probe.h"

#include <atomic>

namespace {

std::atomic<ApplyProbe> probe{nullptr};

}  // namespace

void SetApplyProbe(ApplyProbe value) { probe.store(value); }

void PassApplyPoint(ApplyPoint point) {
  if (const ApplyProbe current = probe.load()) current(point);
}
