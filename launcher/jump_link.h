// One community button of the channel configuration: its images, its tooltip and the key of
// its URL in the context's link map.
#pragma once

#include <string>

struct JumpLink {
  std::string normalImage;  // UTF-8
  std::string hotImage;     // UTF-8
  std::string tooltip;      // language-string id, may be empty
  std::string linkKey;      // "Forum_" + name, or "FAQ"
};
