#pragma once
// An image: a coloured shape that fills its object's rectangle, optionally only in part. Its
// setters mark the picture changed (see Engine::picture_changed) when they change what is drawn.

#include <algorithm>

#include "host/core/component.h"
#include "host/core/geometry.h"

namespace host {

enum class FillDirection { None, Horizontal, Vertical };  // Vertical fills from the bottom up
// Hexagon: the pointed quiz box. Triangle points left, its base the right edge. Slash: a bar
// from the top-left corner to the bottom-right one, a fifth of the width thick. Both draw marks
// that must read at any size, where a glyph would be cut or swapped for another font's.
enum class Shape { Rectangle, Rounded, Hexagon, Triangle, Slash };

class Image final : public Component {
 public:
  bool raycast_target = true;  // blocks taps on what lies below it

  const Color& color() const { return color_; }
  void set_color(Color color) { change(color_, color); }
  Shape shape() const { return shape_; }
  void set_shape(Shape shape) { change(shape_, shape); }
  const Color& outline() const { return outline_; }  // frame drawn around the shape
  void set_outline(Color outline) { change(outline_, outline); }
  float outline_width() const { return outline_width_; }
  void set_outline_width(float width) { change(outline_width_, width); }
  FillDirection fill_direction() const { return fill_direction_; }
  void set_fill_direction(FillDirection d) { change(fill_direction_, d); }
  float fill() const { return fill_; }
  void set_fill(float f) { change(fill_, f == f ? std::clamp(f, 0.0f, 1.0f) : 0.0f); }  // NaN: 0

 private:
  Color color_ = colors::white;
  Shape shape_ = Shape::Rectangle;
  Color outline_ = colors::clear;
  float outline_width_ = 0;
  FillDirection fill_direction_ = FillDirection::None;
  float fill_ = 1;
};

}  // namespace host
