#include "browser/frame_buffer.h"

#include <cstring>

namespace comp {

void FrameBuffer::Store(const void* pixels, int width, int height) {
  const size_t size = width > 0 && height > 0 ? size_t(width) * size_t(height) * 4 : 0;
  std::lock_guard<std::mutex> guard(lock_);
  // Kept at the largest size seen, so that steady painting allocates nothing.
  if (pixels_.size() < size) pixels_.resize(size);
  if (size != 0) std::memcpy(pixels_.data(), pixels, size);
  width_ = size != 0 ? width : 0;
  height_ = size != 0 ? height : 0;
}

}  // namespace comp
