// What the headless display back end renders for a window of the skin in a given state: its
// picture and the places of its named controls, from the skin preview tool run as a helper.
#pragma once

#include <map>
#include <string>
#include <vector>

#include "tests/e2e/x_driver.h"

namespace e2e_test {

class HeadlessReference {
 public:
  // Renders the window that the preview steps describe into `png` and asks for the places of
  // `names`; false with the reason when the helper fails or a name has no visible control.
  bool Render(const std::vector<std::string>& steps, const std::vector<std::string>& names,
              const std::string& png, std::string* error);

  // The window's pixels as the screen shows them without a compositor: over black.
  const Picture& picture() const { return picture_; }
  // A named control's rectangle in window pixels.
  ScreenRect Rect(const std::string& name) const;
  // Shows the content of the named scrolling control `dy` pixels lower (higher when negative)
  // than rendered, with the places of the controls inside it; relative to the rendering.
  void Scroll(const std::string& name, int dy);

 private:
  Picture rendered_;
  Picture picture_;
  std::map<std::string, ScreenRect> renderedRects_;
  std::map<std::string, ScreenRect> rects_;
};

// The vertical shift within [-range, range] by which the content of `region` of `reference`
// best matches `screen`: where a scrolling list came to rest.
int BestVerticalShift(const Picture& screen, const Picture& reference, const ScreenRect& region,
                      int range);

// The mean absolute difference of the colour channels (0 to 255) of two pictures of the same
// size over a region of them.
double MeanDifference(const Picture& a, const Picture& b, const ScreenRect& region);
// The share (0 to 1) of the pixels of a region whose colours differ clearly: by more than
// `threshold` in a channel. 1 when the region does not fit both pictures.
double DifferingShare(const Picture& a, const Picture& b, const ScreenRect& region,
                      int threshold = 48);

}  // namespace e2e_test
