#pragma once
// Tints a bar by how full it is: `full` when full, `empty` as it runs out. Presentation only.

#include "host/core/component.h"
#include "host/core/geometry.h"
#include "host/widgets/image.h"

namespace scenes {

class FillTint : public host::Component {
 public:
  host::Color full{0.2f, 0.85f, 0.35f, 1};
  host::Color empty{0.95f, 0.15f, 0.1f, 1};

  void update() override {
    auto image = object().get<host::Image>();
    const float f = image->fill();
    auto mix = [f](float a, float b) { return b + (a - b) * f; };
    image->set_color(
        {mix(full.r, empty.r), mix(full.g, empty.g), mix(full.b, empty.b), mix(full.a, empty.a)});
  }
};

}  // namespace scenes
