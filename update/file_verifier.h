// Follows the chunks of one file being downloaded and tells its digest how far the file is on
// disk from its start: every byte before the lowest position of a chunk still open. A file
// whose chunks come in order is thus digested as its data arrives. Worker thread only.
#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <utility>

class StreamingFileDigest;

class FileVerifier {
 public:
  FileVerifier(std::shared_ptr<StreamingFileDigest> digest, int64_t size);
  // Cancels the digest.
  ~FileVerifier();
  FileVerifier(const FileVerifier&) = delete;
  FileVerifier& operator=(const FileVerifier&) = delete;

  // A chunk still to fetch: bytes position..end. Bytes outside every tracked chunk are on disk.
  void TrackChunk(int index, int64_t position, int64_t end);
  // After the file's chunks are tracked: starts on what is already on disk.
  void Start();
  // The chunk's next byte to fetch is now `position`.
  void Advance(int index, int64_t position);
  // True once the whole file is digested; `digest` is empty when it could not be read.
  bool TakeDigest(std::string& digest);

 private:
  void Publish();

  const std::shared_ptr<StreamingFileDigest> digest;
  const int64_t size;
  std::map<int, std::pair<int64_t, int64_t>> chunks;  // index -> (position, end)
  bool started = false;
};
