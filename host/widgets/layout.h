#pragma once
// Laying a scene out on the screen it is shown on. The rules are scene data: a scene adds a
// Layout to one of its objects and gives it rule sets, each for the screens it suits (upright,
// sideways, ...). The first set that suits the viewport places the widgets, at awake (so that
// start steps see screen-sized rectangles) and again on every resize or rotation.
//
// The helpers below are the generic part: rows and columns cut by minimum sizes in dp and
// shares of what is left, and placing an object at a canvas rectangle whatever its parent.

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/geometry.h"
#include "host/core/viewport.h"

namespace host {

class Object;

namespace layout {

inline constexpr float kTouch = 48;     // dp: the smallest tappable control
inline constexpr float kTouchGap = 8;   // dp: the least space between two controls
inline constexpr float kMinText = 12;   // sp: the smallest text
inline constexpr float kBodyText = 16;  // sp: the smallest question and option text

// One piece of a row or a column: at least `min` dp, at most `max`, and a `weight` share of
// what is left over once every piece has its minimum.
struct Span {
  float min = 0;
  float weight = 0;
  float max = std::numeric_limits<float>::infinity();
};

// Cuts `length` into pieces with `gap` between them. When the minimums do not fit, every piece
// shrinks in proportion to its minimum; what a full piece cannot take goes to the others, and
// rows and columns spread what all of them at their maximum leave over into wider gaps.
std::vector<float> split(float length, float gap, const std::vector<Span>& spans);
std::vector<Rect> rows(Rect area, float gap, const std::vector<Span>& spans);     // top down
std::vector<Rect> columns(Rect area, float gap, const std::vector<Span>& spans);  // left right

inline float clamp(float v, float lo, float hi) {
  return v < lo ? lo : (v > hi ? hi : v);
}
inline Rect inset(Rect r, float dx, float dy) {
  return {r.x + dx, r.y + dy, r.w - 2 * dx > 0 ? r.w - 2 * dx : 0,
          r.h - 2 * dy > 0 ? r.h - 2 * dy : 0};
}
inline Rect centred(Rect area, Vec2 size) {
  return {area.x + (area.w - size.x) / 2, area.y + (area.h - size.y) / 2, size.x, size.y};
}

// Puts the object at a rectangle of the canvas: its position is made relative to its parent's.
void place(Object& object, Rect canvas);
Rect canvas_rect(Object& object);  // where it is now

}  // namespace layout

class Layout final : public Component {
 public:
  using Place = std::function<void(const Viewport&)>;
  using Suits = std::function<bool(const Viewport&)>;

  // Rule sets in order; the first that suits the viewport is used (a set without a test
  // suits every screen).
  void add(std::string name, Suits suits, Place place);
  const std::string& applied() const { return applied_; }  // the name of the set in use

  void awake() override { apply(); }
  void on_viewport_changed() override { apply(); }
  void apply();

 private:
  struct Rules {
    std::string name;
    Suits suits;
    Place place;
  };
  std::vector<Rules> rules_;
  std::string applied_;
};

}  // namespace host
