/*
 * Holds text layout settings and checks them as they are set: an alignment or trimming outside its
 * enum range keeps the old value and records InvalidParameter, while flags are taken as given. The
 * two shared formats are built on first use and stay for the life of the process, so pointers to
 * them remain valid.
 */
#include "platform/gdiplus/string_format.h"

namespace Gdiplus {

StringFormat::StringFormat(INT formatFlags, WORD) : flags_(formatFlags) {}

StringFormat::StringFormat(const StringFormat* format) : flags_(0) {
  if (format) {
    *this = *format;
    // The assignment also brought over the source's status; a copy starts with Ok.
    lastStatus_ = Ok;
  }
}

const StringFormat* StringFormat::GenericDefault() {
  static const StringFormat* format = new StringFormat();
  return format;
}

const StringFormat* StringFormat::GenericTypographic() {
  static const StringFormat* format = [] {
    auto* typographic = new StringFormat(StringFormatFlagsNoFitBlackBox |
                                         StringFormatFlagsLineLimit | StringFormatFlagsNoClip);
    // Trimming has no constructor argument, so it is set before the format is handed out as const.
    typographic->trimming_ = StringTrimmingNone;
    return typographic;
  }();
  return format;
}

Status StringFormat::SetFormatFlags(INT flags) {
  flags_ = flags;
  return Ok;
}

Status StringFormat::SetAlignment(StringAlignment alignment) {
  if (alignment < StringAlignmentNear || alignment > StringAlignmentFar)
    return lastStatus_ = InvalidParameter;
  alignment_ = alignment;
  return Ok;
}

Status StringFormat::SetLineAlignment(StringAlignment alignment) {
  if (alignment < StringAlignmentNear || alignment > StringAlignmentFar)
    return lastStatus_ = InvalidParameter;
  lineAlignment_ = alignment;
  return Ok;
}

Status StringFormat::SetTrimming(StringTrimming trimming) {
  if (trimming < StringTrimmingNone || trimming > StringTrimmingEllipsisPath)
    return lastStatus_ = InvalidParameter;
  trimming_ = trimming;
  return Ok;
}

Status StringFormat::GetLastStatus() const {
  // Reading resets the status, so an error is reported once.
  const Status status = lastStatus_;
  lastStatus_ = Ok;
  return status;
}

}  // namespace Gdiplus
