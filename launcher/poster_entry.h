// One poster of the main window's pager: its image and the key of its URL in the context's
// link map.
#pragma once

#include <string>

struct PosterEntry {
  std::string image;    // UTF-8 image attribute text, as a skin's `bkimage` takes it
  std::string linkKey;  // UTF-8
};
