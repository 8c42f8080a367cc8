// The pixels of the last frame of one element of a view (the page, or its pop-up), with their
// own size. The runtime's thread stores frames, the UI thread reads them.
#pragma once

#include <cstdint>
#include <mutex>
#include <vector>

namespace comp {

class FrameBuffer {
 public:
  // Copies width x height 32-bit pixels. Any thread.
  void Store(const void* pixels, int width, int height);
  // Runs `read` with the pixels and their size while no frame is stored. Any thread.
  template <typename Reader>
  void Read(Reader&& read) const {
    std::lock_guard<std::mutex> guard(lock_);
    read(pixels_.data(), width_, height_);
  }

 private:
  mutable std::mutex lock_;
  std::vector<uint8_t> pixels_;  // guarded by lock_; width_ x height_ x 4 bytes
  int width_ = 0;                // guarded by lock_
  int height_ = 0;               // guarded by lock_
};

}  // namespace comp
