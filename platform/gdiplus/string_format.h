// How text is laid out in its rectangle: alignment on both axes, wrapping, clipping, line
// limit and trimming.
#pragma once

#include "platform/gdiplus/gdiplus_types.h"

namespace Gdiplus {

class StringFormat {
 public:
  explicit StringFormat(INT formatFlags = 0, WORD language = 0);
  explicit StringFormat(const StringFormat* format);

  // Shared formats; clone them before changing anything.
  static const StringFormat* GenericDefault();
  static const StringFormat* GenericTypographic();

  StringFormat* Clone() const { return new StringFormat(this); }
  Status SetFormatFlags(INT flags);
  INT GetFormatFlags() const { return flags_; }
  Status SetAlignment(StringAlignment alignment);
  StringAlignment GetAlignment() const { return alignment_; }
  Status SetLineAlignment(StringAlignment alignment);
  StringAlignment GetLineAlignment() const { return lineAlignment_; }
  Status SetTrimming(StringTrimming trimming);
  StringTrimming GetTrimming() const { return trimming_; }
  Status GetLastStatus() const;

 private:
  INT flags_;
  StringAlignment alignment_ = StringAlignmentNear;
  StringAlignment lineAlignment_ = StringAlignmentNear;
  StringTrimming trimming_ = StringTrimmingCharacter;
  mutable Status lastStatus_ = Ok;
};

}  // namespace Gdiplus
