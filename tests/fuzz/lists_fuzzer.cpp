// Feeds arbitrary bytes as the apply list and as the update lists of a self-update. A list that
// is taken names only safe relative paths; applying an update list copies files only into
// its destination folder and never writes anywhere else.
#include <stdlib.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "base/relative_path.h"
#include "launcher/update_list_applier.h"
#include "update/apply_list.h"

namespace {

namespace fs = std::filesystem;

const fs::path& Root() {
  static const fs::path root = [] {
    std::string folder = (fs::temp_directory_path() / "lists_fuzz_XXXXXX").string();
    if (mkdtemp(folder.data()) == nullptr) std::abort();
    return fs::path(folder);
  }();
  return root;
}

void WriteFile(const fs::path& path, const uint8_t* data, size_t size) {
  fs::create_directories(path.parent_path());
  std::ofstream(path, std::ios::binary | std::ios::trunc)
      .write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
}

void CheckApplyList(const uint8_t* data, size_t size) {
  const fs::path path = Root() / "apply_list.txt";
  WriteFile(path, data, size);
  ApplyList list;
  if (!ReadApplyList(path.string(), list)) return;
  for (const std::string& entry : list.fileList) {
    if (!IsSafeRelativePath(entry)) std::abort();
  }
}

// Every file below the root is in the update folder, in the destination or one of the lists.
void CheckNothingEscaped() {
  for (const auto& entry : fs::recursive_directory_iterator(Root())) {
    const fs::path relative = entry.path().lexically_relative(Root());
    const std::string top = relative.begin()->string();
    if (top != "update" && top != "dest" && top != "apply_list.txt") std::abort();
  }
}

void CheckUpdateList(const uint8_t* data, size_t size, UpdateListApplier::EntryRule rule) {
  std::error_code ignored;
  fs::remove_all(Root() / "update", ignored);
  fs::remove_all(Root() / "dest", ignored);
  const uint8_t source[] = {'x'};
  WriteFile(Root() / "update" / "a.ttf", source, sizeof(source));
  WriteFile(Root() / "update" / "sub" / "b.bin", source, sizeof(source));
  const fs::path list = Root() / "update" / "list.txt";
  WriteFile(list, data, size);
  const UpdateListOutcome outcome = UpdateListApplier(list.string(), (Root() / "update").string(),
                                                      {(Root() / "dest").string()}, rule)
                                        .Apply();
  for (const std::string& entry : outcome.applied) {
    if (!IsSafeRelativePath(entry)) std::abort();
  }
  CheckNothingEscaped();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  CheckApplyList(data, size);
  CheckUpdateList(data, size, UpdateListApplier::EntryRule::kRelativePath);
  CheckUpdateList(data, size, UpdateListApplier::EntryRule::kFontFileName);
  return 0;
}
