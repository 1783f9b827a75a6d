#pragma once
// An image: a coloured shape that fills its object's rectangle, optionally only in part.

#include <algorithm>

#include "host/component.h"
#include "host/geometry.h"

namespace host {

enum class FillDirection { None, Horizontal, Vertical };  // Vertical fills from the bottom up
enum class Shape { Rectangle, Rounded, Hexagon };         // Hexagon: the pointed quiz box

class Image final : public Component {
 public:
  Color color = colors::white;
  Shape shape = Shape::Rectangle;
  Color outline = colors::clear;  // frame drawn around the shape
  float outline_width = 0;
  FillDirection fill_direction = FillDirection::None;
  bool raycast_target = true;  // blocks taps on what lies below it

  float fill() const { return fill_; }
  void set_fill(float f) { fill_ = f == f ? std::clamp(f, 0.0f, 1.0f) : 0.0f; }  // NaN: empty

 private:
  float fill_ = 1;
};

}  // namespace host
