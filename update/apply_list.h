// The apply list (.\update\apply_list.txt): the game version an interrupted application belongs
// to and the relative paths of the game files it had already put in place, so that a rerun of
// the same version skips them.
#pragma once

#include <string>
#include <vector>

struct ApplyList {
  std::string version;
  std::vector<std::string> fileList;
};

// True only when the file reads, parses, its "version" is text and its "fileList" an array of
// texts. "version" is taken even when "fileList" then turns out unusable. A path in the list
// that is not a safe relative path refuses the list (fileList left empty).
[[nodiscard]] bool ReadApplyList(const std::string& path, ApplyList& out);

// Writes {"version", "fileList"} with tab indentation, replacing the file in one rename (a
// launcher killed meanwhile leaves the old list or the new one), synced to the disk before it
// returns: the apply goes on to the work the list records only once the record stays. Writes
// nothing, and leaves any existing file alone, when the version or the list is empty. True when
// the file was written.
bool WriteApplyList(const std::string& path, const ApplyList& list);

// Removes the list (and what a write cut short by a kill left of it), the removal synced to the
// disk; true when it was there.
bool RemoveApplyList(const std::string& path);
