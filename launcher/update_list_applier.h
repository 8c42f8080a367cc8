// Moving files that an update left in the update folder into place, as named by a list file
// there (a JSON array of relative paths; each names the same path below the update folder and
// below every destination folder).
#pragma once

#include <string>
#include <vector>

// What one application of a list did with its entries.
struct UpdateListOutcome {
  bool listRead = false;             // false: no readable list, nothing was done
  std::vector<std::string> applied;  // copied everywhere; the source is gone
  std::vector<std::string> failed;   // a copy failed; the entry stays in the list
  // Dropped from the list, nothing written: not a path the rule allows, or no source file
  // (such an entry could never succeed).
  std::vector<std::string> dropped;
};

class UpdateListApplier {
 public:
  enum class EntryRule {
    kRelativePath,  // a safe relative path, sub-folders allowed
    kFontFileName,  // a bare file name ending in ".ttf"
  };

  // `listPath`, `sourceFolder` and the destinations are paths in the program's spelling.
  UpdateListApplier(std::string listPath, std::string sourceFolder,
                    std::vector<std::string> destinationFolders, EntryRule rule);

  // Copies each allowed entry from the source folder over the same path in every destination,
  // in order, creating the folders on the way; the source is deleted once all its copies
  // succeeded. The list then keeps only the failed entries and is deleted when none failed.
  UpdateListOutcome Apply() const;

 private:
  enum class EntryResult { kApplied, kFailed, kDropped };

  bool IsAllowed(const std::string& entry) const;
  EntryResult ApplyEntry(const std::string& entry) const;

  std::string listPath_;
  std::string sourceFolder_;
  std::vector<std::string> destinationFolders_;
  EntryRule rule_;
};

// update\cef_update.txt: browser-runtime files into the launcher folder.
// update\font_update.txt: fonts into the fonts folder and the launcher folder.
// Both then store the digests of the files placed in the launcher folder in its committed
// version map (when there is a readable one), which still held their old entries.
UpdateListOutcome ApplyCefUpdateList();
UpdateListOutcome ApplyFontUpdateList();
