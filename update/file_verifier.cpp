/*
 * Reduces the chunks' positions to one front, the lowest byte still to fetch, and extends the
 * digest up to it. Chunks are tracked first; nothing is published until Start, after which Advance
 * reports progress.
 */
#include "update/file_verifier.h"

#include <algorithm>

#include "update/streaming_file_digest.h"

FileVerifier::FileVerifier(std::shared_ptr<StreamingFileDigest> digest, int64_t size)
    : digest(std::move(digest)), size(size) {}

FileVerifier::~FileVerifier() { digest->Cancel(); }

void FileVerifier::TrackChunk(int index, int64_t position, int64_t end) {
  chunks[index] = {position, end};
}

void FileVerifier::Start() {
  started = true;
  Publish();
}

void FileVerifier::Advance(int index, int64_t position) {
  auto chunk = chunks.find(index);
  if (chunk == chunks.end()) return;
  const int64_t before = chunk->second.first;
  chunk->second.first = position;
  // Only the chunk that held the lowest open byte can move the on-disk front.
  for (const auto& [other, range] : chunks) {
    // With chunk 0 open at 100 and chunk 1 moving on from 200, the front stays at 100, so nothing
    // is published.
    if (other != index && range.first <= range.second && range.first < before) return;
  }
  Publish();
}

void FileVerifier::Publish() {
  if (!started) return;
  // Stays at the file size when no chunk is open, which releases the whole file.
  int64_t front = size;
  for (const auto& [index, range] : chunks) {
    if (range.first <= range.second) front = std::min(front, range.first);
  }
  digest->Extend(front);
}

bool FileVerifier::TakeDigest(std::string& digest) { return this->digest->TakeResult(digest); }
