/*
 * Runs the skin preview program as a child process, gathers the control rectangles it prints and
 * the PNG it writes, and measures how far a screen picture is from that result. Render fills a
 * current state and an untouched copy of it; Scroll rebuilds the current state from the copy, so
 * repeated scrolls do not add up. BestVerticalShift finds the shift to hand to Scroll, with the
 * same sign: positive means lower. The comparisons look at the three low bytes of each pixel and
 * ignore the top one.
 */
#include "tests/e2e/headless_reference.h"

#include <png.h>

#include <algorithm>
#include <cstdlib>
#include <sstream>

#include "tests/platform/child_process.h"

namespace e2e_test {

namespace {

bool ReadPngOverBlack(const std::string& path, Picture* picture) {
  png_image image{};
  image.version = PNG_IMAGE_VERSION;
  if (!png_image_begin_read_from_file(&image, path.c_str())) return false;
  // The format must be set before PNG_IMAGE_SIZE, which computes the buffer size from it.
  image.format = PNG_FORMAT_RGBA;
  std::vector<uint8_t> rgba(PNG_IMAGE_SIZE(image));
  if (!png_image_finish_read(&image, nullptr, rgba.data(), 0, nullptr)) return false;
  picture->width = static_cast<int>(image.width);
  picture->height = static_cast<int>(image.height);
  picture->pixels.clear();
  for (size_t i = 0; i + 3 < rgba.size(); i += 4) {
    const uint32_t alpha = rgba[i + 3];
    // Adding 127 rounds to the nearest value: a channel of 30 at alpha 100 gives 3000 / 255 =
    // 11.76, stored as 12 instead of 11.
    const auto over = [alpha](uint8_t c) { return (uint32_t{c} * alpha + 127) / 255; };
    picture->pixels.push_back((over(rgba[i]) << 16) | (over(rgba[i + 1]) << 8) | over(rgba[i + 2]));
  }
  return true;
}

}  // namespace

// Only a true result means that the picture, the rectangles and the copies used by Scroll belong
// to the same rendering.
bool HeadlessReference::Render(const std::vector<std::string>& steps,
                               const std::vector<std::string>& names, const std::string& png,
                               std::string* error) {
  std::vector<std::string> argv = {SKIN_PREVIEW_PATH, "--disk", LAUNCHER_SOURCE_DIR};
  argv.insert(argv.end(), steps.begin(), steps.end());
  argv.insert(argv.end(), {"--out", png});
  for (const std::string& name : names) argv.insert(argv.end(), {"--rect", name});
  platform_test::ChildProcess helper(argv);
  std::string line;
  rects_.clear();
  while (helper.ReadLine(&line, 60000)) {
    std::istringstream words(line);
    std::string word;
    std::string name;
    ScreenRect rect;
    int right = 0;
    int bottom = 0;
    // The helper prints edges, which become sizes here: "rect btn_ok 10 20 110 50" is stored as
    // left 10, top 20, width 100, height 30. Lines of another form are skipped.
    if (words >> word >> name >> rect.left >> rect.top >> right >> bottom && word == "rect") {
      rect.width = right - rect.left;
      rect.height = bottom - rect.top;
      rects_[name] = rect;
    }
  }
  if (helper.Wait() != 0) {
    *error = "the skin preview failed for " + png;
    return false;
  }
  // A missing control is reported here by name; later, Rect would only return a default rectangle
  // for it.
  for (const std::string& name : names) {
    if (rects_.count(name) == 0) {
      *error = "no visible control named " + name + " in " + png;
      return false;
    }
  }
  if (!ReadPngOverBlack(png, &rendered_)) {
    *error = "unreadable picture " + png;
    return false;
  }
  picture_ = rendered_;
  renderedRects_ = rects_;
  return true;
}

void HeadlessReference::Scroll(const std::string& name, int dy) {
  const ScreenRect region = renderedRects_.count(name) ? renderedRects_.at(name) : ScreenRect{};
  // Starting from the rendering again makes a shift of 0 restore it.
  picture_ = rendered_;
  rects_ = renderedRects_;
  // Controls lying wholly inside the region as rendered move with the content; one that sticks out
  // keeps its place. The scrolling control is inside itself and is therefore excluded by name
  // below.
  const auto inside = [&](const ScreenRect& r) {
    return r.left >= region.left && r.top >= region.top &&
           r.left + r.width <= region.left + region.width &&
           r.top + r.height <= region.top + region.height;
  };
  for (auto& [control, rect] : rects_) {
    if (control != name && inside(rect)) rect.top += dy;
  }
  for (int y = region.top; y < region.top + region.height; ++y) {
    // Each row is fetched from dy rows above it. With top 100, height 50 and dy 10, rows 110 to
    // 149 take rows 100 to 139, while rows 100 to 109 have no source inside the region and keep
    // their rendered pixels.
    const int from = y - dy;
    if (from < region.top || from >= region.top + region.height) continue;
    for (int x = region.left; x < region.left + region.width; ++x) {
      picture_.pixels[static_cast<size_t>(y) * picture_.width + x] =
          rendered_.pixels[static_cast<size_t>(from) * rendered_.width + x];
    }
  }
}

// Gives the place after the latest Scroll, not the rendered one.
ScreenRect HeadlessReference::Rect(const std::string& name) const {
  const auto found = rects_.find(name);
  return found == rects_.end() ? ScreenRect{} : found->second;
}

int BestVerticalShift(const Picture& screen, const Picture& reference, const ScreenRect& region,
                      int range) {
  // A region outside either picture would index past the pixels, so it yields no shift.
  if (screen.width != reference.width || screen.height != reference.height || region.top < 0 ||
      region.left < 0 || region.top + region.height > screen.height ||
      region.left + region.width > screen.width) {
    return 0;
  }
  int best = 0;
  double bestDifference = 1e18;
  for (int dy = -range; dy <= range; ++dy) {
    double sum = 0;
    long count = 0;
    // Only rows that exist in both pictures after the shift are compared: with top 100, height 50
    // and dy -10, screen rows 100 to 139 meet reference rows 110 to 149.
    for (int y = std::max(region.top, region.top + dy);
         y < std::min(region.top + region.height, region.top + region.height + dy); ++y) {
      for (int x = region.left; x < region.left + region.width; ++x) {
        const uint32_t p = screen.pixels[static_cast<size_t>(y) * screen.width + x];
        const uint32_t q = reference.pixels[static_cast<size_t>(y - dy) * reference.width + x];
        for (const int shift : {0, 8, 16}) {
          sum += std::abs(static_cast<int>((p >> shift) & 0xFF) -
                          static_cast<int>((q >> shift) & 0xFF));
        }
        ++count;
      }
    }
    // Dividing by the pixel count keeps a large shift from winning merely because fewer rows
    // overlap. A shift with no overlap is skipped, and on a tie the lowest shift tried first
    // stays.
    if (count > 0 && sum / count < bestDifference) {
      bestDifference = sum / count;
      best = dy;
    }
  }
  return best;
}

namespace {

// Must hold before ComparePixels, which does not check its indexes. Refusing empty regions also
// keeps the averages below from dividing by zero.
bool Fits(const Picture& a, const Picture& b, const ScreenRect& region) {
  return a.width == b.width && a.height == b.height && region.width > 0 && region.height > 0 &&
         region.left >= 0 && region.top >= 0 && region.left + region.width <= a.width &&
         region.top + region.height <= a.height;
}

// Calls `visit` with the largest channel difference and the sum of the channel differences of
// every pixel of the region.
template <typename Visit>
void ComparePixels(const Picture& a, const Picture& b, const ScreenRect& region, Visit visit) {
  for (int y = region.top; y < region.top + region.height; ++y) {
    for (int x = region.left; x < region.left + region.width; ++x) {
      const uint32_t p = a.pixels[static_cast<size_t>(y) * a.width + x];
      const uint32_t q = b.pixels[static_cast<size_t>(y) * b.width + x];
      int largest = 0;
      int sum = 0;
      for (const int shift : {0, 8, 16}) {
        const int d =
            std::abs(static_cast<int>((p >> shift) & 0xFF) - static_cast<int>((q >> shift) & 0xFF));
        largest = std::max(largest, d);
        sum += d;
      }
      visit(largest, sum);
    }
  }
}

}  // namespace

double MeanDifference(const Picture& a, const Picture& b, const ScreenRect& region) {
  // The largest possible difference, so a region that does not fit can never pass as similar.
  if (!Fits(a, b, region)) return 255.0;
  double sum = 0;
  ComparePixels(a, b, region, [&](int, int pixelSum) { sum += pixelSum; });
  return sum / (3.0 * region.width * region.height);
}

double DifferingShare(const Picture& a, const Picture& b, const ScreenRect& region, int threshold) {
  if (!Fits(a, b, region)) return 1.0;
  double differing = 0;
  // A pixel counts by its largest single channel and only above the threshold: at 48, a difference
  // of 48 in all three channels does not count, but 49 in one does. Ten such pixels in a 100 by 20
  // region give 0.005.
  ComparePixels(a, b, region, [&](int largest, int) { differing += largest > threshold; });
  return differing / (static_cast<double>(region.width) * region.height);
}

}  // namespace e2e_test
