// Downloads one file with the download manager and exits 0 when it was reported complete.
// The resume test runs it as a second process and kills it part-way through.
//   download_resume_helper BASE_URL PATH LOCAL_FILE MD5 SIZE CHUNK_SIZE
#include <cstdio>
#include <cstdlib>
#include <string>

#include "tests/update/recording_host.h"
#include "update/download_manager.h"

namespace {
int finishedCode = 1;
void OnFinished(int, int code, std::string, std::string message) {
  finishedCode = code;
  std::printf("finished %d %s\n", code, message.c_str());
}
}  // namespace

int main(int argc, char** argv) {
  if (argc != 7) {
    std::fprintf(stderr, "usage: %s BASE_URL PATH LOCAL_FILE MD5 SIZE CHUNK_SIZE\n", argv[0]);
    return 2;
  }
  RecordingHost host;
  DownloadManager manager;
  DownloadSettings settings;
  settings.chunkSize = std::atoll(argv[6]);
  manager.Init(&host, settings);

  manager.DownloadFile({argv[1]}, argv[2], argv[3], argv[4], std::atoll(argv[5]), &OnFinished,
                       nullptr, 0);
  while (!manager.Idle()) manager.Pump();
  return finishedCode == 0 ? 0 : 1;
}
