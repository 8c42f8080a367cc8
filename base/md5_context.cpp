#include "base/md5_context.h"

#include <algorithm>
#include <cstring>

namespace {

constexpr uint32_t kInitialState[4] = {0x67452301u, 0xefcdab89u, 0x98badcfeu, 0x10325476u};

inline uint32_t LoadLittleEndian32(const uint8_t* p) {
  uint32_t value;
  std::memcpy(&value, p, sizeof value);
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  value = __builtin_bswap32(value);
#endif
  return value;
}

inline void StoreLittleEndian32(uint8_t* p, uint32_t value) {
#if __BYTE_ORDER__ == __ORDER_BIG_ENDIAN__
  value = __builtin_bswap32(value);
#endif
  std::memcpy(p, &value, sizeof value);
}

inline uint32_t RotateLeft(uint32_t x, int n) { return (x << n) | (x >> (32 - n)); }

// The round functions in the forms that need the fewest operations. The second round's
// function, (x & z) | (y & ~z), is added as two separate terms (they never share a set bit),
// which shortens the chain of dependent operations.
inline uint32_t F(uint32_t x, uint32_t y, uint32_t z) { return z ^ (x & (y ^ z)); }
inline uint32_t H(uint32_t x, uint32_t y, uint32_t z) { return x ^ y ^ z; }
inline uint32_t I(uint32_t x, uint32_t y, uint32_t z) { return y ^ (x | ~z); }

}  // namespace

// The message word and the constant do not depend on the previous step, so they are added
// first.
#define MD5_STEP(f, a, b, c, d, word, constant, shift) \
  a += (word) + static_cast<uint32_t>(constant);       \
  a += f(b, c, d);                                     \
  a = RotateLeft(a, shift) + b

#define MD5_STEP_G(a, b, c, d, word, constant, shift) \
  a += (word) + static_cast<uint32_t>(constant);      \
  a += c & ~d;                                        \
  a += b & d;                                         \
  a = RotateLeft(a, shift) + b

Md5Context::Md5Context() { std::memcpy(state_, kInitialState, sizeof state_); }

void Md5Context::TransformBlocks(uint32_t state[4], const uint8_t* blocks, size_t blockCount) {
  uint32_t a = state[0], b = state[1], c = state[2], d = state[3];
  for (; blockCount > 0; --blockCount, blocks += kBlockSize) {
    uint32_t x[16];
    for (int i = 0; i < 16; ++i) x[i] = LoadLittleEndian32(blocks + 4 * i);
    const uint32_t aa = a, bb = b, cc = c, dd = d;

    MD5_STEP(F, a, b, c, d, x[0], 0xd76aa478, 7);
    MD5_STEP(F, d, a, b, c, x[1], 0xe8c7b756, 12);
    MD5_STEP(F, c, d, a, b, x[2], 0x242070db, 17);
    MD5_STEP(F, b, c, d, a, x[3], 0xc1bdceee, 22);
    MD5_STEP(F, a, b, c, d, x[4], 0xf57c0faf, 7);
    MD5_STEP(F, d, a, b, c, x[5], 0x4787c62a, 12);
    MD5_STEP(F, c, d, a, b, x[6], 0xa8304613, 17);
    MD5_STEP(F, b, c, d, a, x[7], 0xfd469501, 22);
    MD5_STEP(F, a, b, c, d, x[8], 0x698098d8, 7);
    MD5_STEP(F, d, a, b, c, x[9], 0x8b44f7af, 12);
    MD5_STEP(F, c, d, a, b, x[10], 0xffff5bb1, 17);
    MD5_STEP(F, b, c, d, a, x[11], 0x895cd7be, 22);
    MD5_STEP(F, a, b, c, d, x[12], 0x6b901122, 7);
    MD5_STEP(F, d, a, b, c, x[13], 0xfd987193, 12);
    MD5_STEP(F, c, d, a, b, x[14], 0xa679438e, 17);
    MD5_STEP(F, b, c, d, a, x[15], 0x49b40821, 22);

    MD5_STEP_G(a, b, c, d, x[1], 0xf61e2562, 5);
    MD5_STEP_G(d, a, b, c, x[6], 0xc040b340, 9);
    MD5_STEP_G(c, d, a, b, x[11], 0x265e5a51, 14);
    MD5_STEP_G(b, c, d, a, x[0], 0xe9b6c7aa, 20);
    MD5_STEP_G(a, b, c, d, x[5], 0xd62f105d, 5);
    MD5_STEP_G(d, a, b, c, x[10], 0x02441453, 9);
    MD5_STEP_G(c, d, a, b, x[15], 0xd8a1e681, 14);
    MD5_STEP_G(b, c, d, a, x[4], 0xe7d3fbc8, 20);
    MD5_STEP_G(a, b, c, d, x[9], 0x21e1cde6, 5);
    MD5_STEP_G(d, a, b, c, x[14], 0xc33707d6, 9);
    MD5_STEP_G(c, d, a, b, x[3], 0xf4d50d87, 14);
    MD5_STEP_G(b, c, d, a, x[8], 0x455a14ed, 20);
    MD5_STEP_G(a, b, c, d, x[13], 0xa9e3e905, 5);
    MD5_STEP_G(d, a, b, c, x[2], 0xfcefa3f8, 9);
    MD5_STEP_G(c, d, a, b, x[7], 0x676f02d9, 14);
    MD5_STEP_G(b, c, d, a, x[12], 0x8d2a4c8a, 20);

    MD5_STEP(H, a, b, c, d, x[5], 0xfffa3942, 4);
    MD5_STEP(H, d, a, b, c, x[8], 0x8771f681, 11);
    MD5_STEP(H, c, d, a, b, x[11], 0x6d9d6122, 16);
    MD5_STEP(H, b, c, d, a, x[14], 0xfde5380c, 23);
    MD5_STEP(H, a, b, c, d, x[1], 0xa4beea44, 4);
    MD5_STEP(H, d, a, b, c, x[4], 0x4bdecfa9, 11);
    MD5_STEP(H, c, d, a, b, x[7], 0xf6bb4b60, 16);
    MD5_STEP(H, b, c, d, a, x[10], 0xbebfbc70, 23);
    MD5_STEP(H, a, b, c, d, x[13], 0x289b7ec6, 4);
    MD5_STEP(H, d, a, b, c, x[0], 0xeaa127fa, 11);
    MD5_STEP(H, c, d, a, b, x[3], 0xd4ef3085, 16);
    MD5_STEP(H, b, c, d, a, x[6], 0x04881d05, 23);
    MD5_STEP(H, a, b, c, d, x[9], 0xd9d4d039, 4);
    MD5_STEP(H, d, a, b, c, x[12], 0xe6db99e5, 11);
    MD5_STEP(H, c, d, a, b, x[15], 0x1fa27cf8, 16);
    MD5_STEP(H, b, c, d, a, x[2], 0xc4ac5665, 23);

    MD5_STEP(I, a, b, c, d, x[0], 0xf4292244, 6);
    MD5_STEP(I, d, a, b, c, x[7], 0x432aff97, 10);
    MD5_STEP(I, c, d, a, b, x[14], 0xab9423a7, 15);
    MD5_STEP(I, b, c, d, a, x[5], 0xfc93a039, 21);
    MD5_STEP(I, a, b, c, d, x[12], 0x655b59c3, 6);
    MD5_STEP(I, d, a, b, c, x[3], 0x8f0ccc92, 10);
    MD5_STEP(I, c, d, a, b, x[10], 0xffeff47d, 15);
    MD5_STEP(I, b, c, d, a, x[1], 0x85845dd1, 21);
    MD5_STEP(I, a, b, c, d, x[8], 0x6fa87e4f, 6);
    MD5_STEP(I, d, a, b, c, x[15], 0xfe2ce6e0, 10);
    MD5_STEP(I, c, d, a, b, x[6], 0xa3014314, 15);
    MD5_STEP(I, b, c, d, a, x[13], 0x4e0811a1, 21);
    MD5_STEP(I, a, b, c, d, x[4], 0xf7537e82, 6);
    MD5_STEP(I, d, a, b, c, x[11], 0xbd3af235, 10);
    MD5_STEP(I, c, d, a, b, x[2], 0x2ad7d2bb, 15);
    MD5_STEP(I, b, c, d, a, x[9], 0xeb86d391, 21);

    a += aa;
    b += bb;
    c += cc;
    d += dd;
  }
  state[0] = a;
  state[1] = b;
  state[2] = c;
  state[3] = d;
}

#undef MD5_STEP
#undef MD5_STEP_G

void Md5Context::Transform(const uint8_t* block) { TransformBlocks(state_, block, 1); }

void Md5Context::Update(const void* bytes, size_t count) {
  finished_ = false;
  auto* input = static_cast<const uint8_t*>(bytes);
  size_t buffered = static_cast<size_t>(byteCount_ % kBlockSize);
  byteCount_ += count;

  if (buffered > 0) {
    const size_t take = std::min(count, kBlockSize - buffered);
    std::memcpy(buffer_ + buffered, input, take);
    input += take;
    count -= take;
    buffered += take;
    if (buffered < kBlockSize) return;
    Transform(buffer_);
  }
  // Whole blocks are compressed straight from the caller's memory.
  const size_t wholeBlocks = count / kBlockSize;
  TransformBlocks(state_, input, wholeBlocks);
  input += wholeBlocks * kBlockSize;
  count -= wholeBlocks * kBlockSize;
  if (count > 0) std::memcpy(buffer_, input, count);
}

void Md5Context::Finish() {
  uint32_t state[4];
  std::memcpy(state, state_, sizeof state);

  // The message, a 0x80 byte, zeros up to 56 mod 64, then the bit length, little-endian.
  uint8_t tail[2 * kBlockSize] = {};
  const size_t buffered = static_cast<size_t>(byteCount_ % kBlockSize);
  std::memcpy(tail, buffer_, buffered);
  tail[buffered] = 0x80;
  const size_t tailSize = buffered < 56 ? kBlockSize : 2 * kBlockSize;
  const uint64_t bitCount = byteCount_ * 8;
  StoreLittleEndian32(tail + tailSize - 8, static_cast<uint32_t>(bitCount));
  StoreLittleEndian32(tail + tailSize - 4, static_cast<uint32_t>(bitCount >> 32));
  TransformBlocks(state, tail, tailSize / kBlockSize);

  for (int i = 0; i < 4; ++i) StoreLittleEndian32(digest_.data() + 4 * i, state[i]);
  finished_ = true;
}

std::string Md5Context::HexDigest() const {
  static constexpr char kHexDigits[] = "0123456789abcdef";
  std::string text(2 * kDigestSize, '0');
  for (size_t i = 0; i < kDigestSize; ++i) {
    text[2 * i] = kHexDigits[digest_[i] >> 4];
    text[2 * i + 1] = kHexDigits[digest_[i] & 0x0f];
  }
  return text;
}
