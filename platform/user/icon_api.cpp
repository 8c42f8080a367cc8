// LoadImageW for the executable's icons: an ICON resource is an icon file; the image that fits
// the size best is decoded and drawn at the size asked for.
#include <cairo.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/image/icon_file.h"
#include "platform/image/image_decoder.h"
#include "platform/kernel/atom_name.h"
#include "platform/user/icon_table.h"
#include "platform/win_error.h"
#include "platform/win_resource.h"
#include "platform/win_window.h"

namespace {

// The image drawn into a surface of width x height, smoothed when it changes size.
std::shared_ptr<const platform::Surface> Scaled(platform::Surface& image, int width, int height) {
  if (image.width() == width && image.height() == height) {
    return std::make_shared<const platform::Surface>(std::move(image));
  }
  auto scaled = std::make_shared<platform::Surface>(width, height);
  cairo_surface_t* source = cairo_image_surface_create_for_data(
      image.data(), CAIRO_FORMAT_ARGB32, image.width(), image.height(), image.stride());
  cairo_surface_t* target = cairo_image_surface_create_for_data(scaled->data(), CAIRO_FORMAT_ARGB32,
                                                                width, height, scaled->stride());
  cairo_t* cr = cairo_create(target);
  cairo_scale(cr, static_cast<double>(width) / image.width(),
              static_cast<double>(height) / image.height());
  cairo_set_source_surface(cr, source, 0, 0);
  cairo_pattern_set_filter(cairo_get_source(cr), CAIRO_FILTER_GOOD);
  cairo_set_operator(cr, CAIRO_OPERATOR_SOURCE);
  cairo_paint(cr);
  cairo_destroy(cr);
  cairo_surface_flush(target);
  cairo_surface_destroy(target);
  cairo_surface_destroy(source);
  return scaled;
}

// The icon file's best image for cx x cy, at that size; null when the file or the image is bad.
std::shared_ptr<const platform::Surface> DecodeIcon(const uint8_t* data, size_t size, int cx,
                                                    int cy) {
  std::vector<platform::image::IconFile::Entry> entries;
  std::string error;
  if (!platform::image::IconFile::Read(data, size, &entries, &error)) return nullptr;
  const auto* entry = platform::image::IconFile::BestFor(entries, cx, cy);
  platform::image::DecodedImage image;
  if (!entry || !platform::image::ImageDecoder::Decode(entry->data, entry->size, &image, &error) ||
      image.frames.empty()) {
    return nullptr;
  }
  return Scaled(image.frames.front(), cx, cy);
}

}  // namespace

HANDLE LoadImageW(HINSTANCE instance, LPCWSTR name, UINT type, int cx, int cy, UINT flags) {
  if (type != IMAGE_ICON || (flags & LR_SHARED) == 0) {
    SetLastError(ERROR_NOT_SUPPORTED);
    return nullptr;
  }
  if (!name || cx <= 0 || cy <= 0) {
    SetLastError(ERROR_INVALID_PARAMETER);
    return nullptr;
  }
  const HRSRC resource = FindResourceW(instance, name, L"ICON");
  if (!resource) return nullptr;  // FindResourceW said why
  const auto* data = static_cast<const uint8_t*>(LockResource(LoadResource(instance, resource)));
  const size_t size = SizeofResource(instance, resource);
  const std::wstring key =
      platform::AtomKey(name) + L"|" + std::to_wstring(cx) + L"x" + std::to_wstring(cy);
  const HICON icon = platform::IconTable::GetInstance().Shared(
      key, [&] { return DecodeIcon(data, size, cx, cy); });
  if (!icon) SetLastError(ERROR_RESOURCE_DATA_NOT_FOUND);
  return icon;
}
