// Decoded images shared by every control, by cache key (the normalised image path). The cache
// holds weak references only: an image lives while a control holds it and takes its own entry
// out when the last holder lets it go. UI thread only.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "ui/render/image_info.h"

namespace ui {

class ImageCache {
 public:
  ImageCache() = default;
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // The live image of the key, or empty.
  std::shared_ptr<ImageInfo> Find(const std::wstring& key) const;
  // Shares a freshly decoded image under its path and returns the first reference.
  std::shared_ptr<ImageInfo> Insert(std::unique_ptr<ImageInfo> image);
  // Forgets every entry; images still held stay alive with their holders.
  void Clear() { entries_.clear(); }
  size_t GetEntryCount() const { return entries_.size(); }

 private:
  void OnImageReleased(ImageInfo* image);

  std::map<std::wstring, std::weak_ptr<ImageInfo>> entries_;
};

}  // namespace ui
