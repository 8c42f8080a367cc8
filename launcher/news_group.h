// One tab of the main window's news: its title and its lines, each with the key of its URL in
// the context's link map. All texts UTF-8.
#pragma once

#include <string>
#include <vector>

struct NewsEntry {
  std::string text;
  std::string date;
  std::string tooltip;
  std::string linkKey;
};

struct NewsGroup {
  std::string title;
  std::vector<NewsEntry> entries;
};
