#pragma once

#include <curl/curl.h>

#include <cstdint>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

#include "update/download_types.h"

class DownloadManager;
class FileVerifier;

// One chunk transfer of a file: bytes position..end (inclusive) of localPath, fetched from
// url relative to one of `servers`, the base URLs that were active when the file was queued
// (later changes of the active list do not redirect it). Owned by the download manager; worker
// thread only, except taskLock, which guards the refresh of the file's resume record.
struct DownloadTask {
  DownloadManager* manager = nullptr;  // borrowed: the owner, for the libcurl callbacks
  std::string url;
  std::shared_ptr<const std::vector<std::string>> servers;  // shared by the file's chunks
  std::string localPath;
  std::string md5;  // expected MD5 of the whole file; empty: not verified
  CURL* easyHandle = nullptr;
  int file = -1;  // descriptor of localPath while the chunk is transferred
  int tries = 0;
  int serverIndex = 0;
  int user = 0;
  uint32_t lastFlushTick = 0;
  int chunkIndex = 0;
  int64_t position = 0;  // next byte to fetch and write
  int64_t end = 0;       // last byte of the chunk
  int64_t fileSize = 0;
  char errorText[CURL_ERROR_SIZE] = {};
  std::mutex taskLock;
  DownloadFinishedCallback onFinished = nullptr;
  DownloadProgressCallback onProgress = nullptr;
  // Digests the file as its chunks arrive; shared by the file's chunks. Null without an md5.
  std::shared_ptr<FileVerifier> verifier;

  // Per attempt: where it started, whether the answer was checked, why it was refused.
  int64_t attemptStart = 0;
  bool answerChecked = false;
  std::string refusal;

  bool Complete() const { return position > end; }
};
