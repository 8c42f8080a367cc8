// A box whose contents come from another skin file, built when the box is attached to its
// window. UI thread only.
#pragma once

#include <string>

#include "ui/controls/box.h"

namespace ui {

class ChildBox : public Box {
 public:
  // Files that hold child boxes of themselves end this many levels deep.
  static constexpr int kMaxNestingDepth = 16;

  ChildBox() = default;

  // The first time only, builds the file's box and adds it as a child; a file that cannot be
  // built empties the box. A tree built with its window is initialised again when it is
  // attached, and the content must not come twice.
  void Init() override;
  // `xmlfile`: the skin file, named as the skin builder resolves it.
  void SetAttribute(const std::wstring& name, const std::wstring& value) override;

 private:
  std::wstring xmlFile_;
  bool built_ = false;
};

}  // namespace ui
