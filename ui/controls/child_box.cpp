#include "ui/controls/child_box.h"

#include "ui/window/global_resources.h"

namespace ui {

namespace {

// How many child boxes are building their file on this thread, one inside the other: a new
// child attached to the window builds its own file before the outer Init returns.
thread_local int nestingDepth = 0;

}  // namespace

void ChildBox::Init() {
  if (!built_ && !xmlFile_.empty()) {
    built_ = true;
    if (nestingDepth < kMaxNestingDepth) {
      ++nestingDepth;
      if (Box* content = GlobalResources::CreateBoxFromXmlCached(xmlFile_, nullptr)) {
        Add(content);
      } else {
        RemoveAll();
      }
      --nestingDepth;
    }
  }
  Box::Init();
}

void ChildBox::SetAttribute(const std::wstring& name, const std::wstring& value) {
  if (name == L"xmlfile") {
    xmlFile_ = value;
  } else {
    Box::SetAttribute(name, value);
  }
}

}  // namespace ui
