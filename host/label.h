#pragma once
// A text label: UTF-8 text drawn in its object's rectangle.

#include <string>

#include "host/component.h"
#include "host/geometry.h"

namespace host {

enum class Align { Left, Center, Right };

class Label final : public Component {
 public:
  std::string text;
  Color color = colors::white;
  float size = 28;  // pixel height on the design canvas
  Align align = Align::Center;
  bool bold = false;
  bool wrap = true;  // word-wrap to the rectangle's width
};

}  // namespace host
