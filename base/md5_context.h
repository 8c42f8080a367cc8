// Incremental MD5 digest (RFC 1321) over any number of bytes.
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

class Md5Context {
 public:
  static constexpr size_t kBlockSize = 64;
  static constexpr size_t kDigestSize = 16;

  Md5Context();

  // Feeds more bytes; clears the finished flag.
  void Update(const void* bytes, size_t count);
  // Pads a copy of the state and writes the digest; more Update calls may follow and a later
  // Finish then covers everything fed so far.
  void Finish();
  // Runs the compression function over one 64-byte block.
  void Transform(const uint8_t* block);

  bool IsFinished() const { return finished_; }
  const std::array<uint8_t, kDigestSize>& Digest() const { return digest_; }
  // The digest as 32 lowercase hexadecimal digits.
  std::string HexDigest() const;

 private:
  // Compresses `blockCount` consecutive 64-byte blocks into `state`.
  static void TransformBlocks(uint32_t state[4], const uint8_t* blocks, size_t blockCount);

  uint32_t state_[4];
  uint64_t byteCount_ = 0;
  uint8_t buffer_[kBlockSize];
  std::array<uint8_t, kDigestSize> digest_{};
  bool finished_ = false;
};
