// Rewrites one kind of launcher record over and over, each time with one entry more, until it
// is killed; prints "written" once the first record is in place. The record tests kill it at
// some moment of a rewrite and read what it left.
//   record_writer_helper apply LIST_PATH | resume LOCAL_PATH
#include <unistd.h>

#include <cstdio>
#include <string>
#include <vector>

#include "update/apply_list.h"
#include "update/resume_file.h"

namespace {

constexpr const char* kVersion = "1_0_2";
constexpr const char* kMd5 = "0123456789abcdef0123456789abcdef";

void WriteOnce(const std::string& kind, const std::string& path, int count) {
  if (kind == "apply") {
    ApplyList list{kVersion, {}};
    for (int i = 0; i < count; ++i) list.fileList.push_back("ORYX_Data/file" + std::to_string(i));
    WriteApplyList(path, list);
    return;
  }
  std::vector<ChunkRange> records;
  for (int i = 0; i < count; ++i) records.push_back({i, i * 100LL, i * 100LL + 99});
  WriteResumeFile(path, kMd5, records);
}

}  // namespace

int main(int argc, char** argv) {
  const std::string kind = argc == 3 ? argv[1] : "";
  if (kind != "apply" && kind != "resume") {
    std::fprintf(stderr, "usage: %s apply LIST_PATH | resume LOCAL_PATH\n", argv[0]);
    return 2;
  }
  alarm(60);  // a helper its test never kills must not outlive it
  WriteOnce(kind, argv[2], 1);
  std::printf("written\n");
  std::fflush(stdout);
  for (int count = 2;; ++count) WriteOnce(kind, argv[2], count);
}
