#include "ui/resources/image_cache.h"

namespace ui {

std::shared_ptr<ImageInfo> ImageCache::Find(const std::wstring& key) const {
  const auto found = entries_.find(key);
  return found == entries_.end() ? nullptr : found->second.lock();
}

std::shared_ptr<ImageInfo> ImageCache::Insert(std::unique_ptr<ImageInfo> image) {
  const std::wstring key = image->path;
  std::shared_ptr<ImageInfo> shared(image.release(),
                                    [this](ImageInfo* released) { OnImageReleased(released); });
  entries_[key] = shared;
  return shared;
}

void ImageCache::OnImageReleased(ImageInfo* image) {
  // Only an expired entry goes: after a Clear the key may already name a newer, live image.
  const auto found = entries_.find(image->path);
  if (!image->path.empty() && found != entries_.end() && found->second.expired()) {
    entries_.erase(found);
  }
  delete image;
}

}  // namespace ui
