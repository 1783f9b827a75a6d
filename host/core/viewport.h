#pragma once
// The screen a scene is laid out on: its size in dp and its density. A dp is 1/160 inch, so a
// control of 48 dp is as big under the thumb on every screen. Front-ends set it at start and on
// every resize or rotation; scenes place their widgets from it (see host/widgets/layout.h).

namespace host {

inline constexpr float kDefaultDpi = 160;  // when the platform cannot tell: one pixel per dp

struct Viewport {
  float width = 1280, height = 720;  // dp; the canvas widgets are placed on
  float dpi = kDefaultDpi;           // the screen's pixels per inch

  float pixels_per_dp() const { return dpi / kDefaultDpi; }
  bool upright() const { return height > width; }
  float shorter() const { return width < height ? width : height; }
  float longer() const { return width < height ? height : width; }

  // A screen of these pixels at this density; an unknown density (0 or less) counts as 160.
  static Viewport of_pixels(float width_px, float height_px, float dpi) {
    if (!(dpi > 0)) dpi = kDefaultDpi;
    const float per_dp = dpi / kDefaultDpi;
    return {width_px / per_dp, height_px / per_dp, dpi};
  }
  friend bool operator==(const Viewport&, const Viewport&) = default;
};

}  // namespace host
