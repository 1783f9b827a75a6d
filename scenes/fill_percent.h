#pragma once
// Writes a bar's fill as a whole percentage into the label on its own object, as the audience
// panel shows its shares. Presentation only; it runs only while its panel is shown.

#include <cmath>
#include <string>

#include "host/core/component.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace scenes {

class FillPercent : public host::Component {
 public:
  host::Ref<host::Image> bar;

  void update() override {
    const long percent = std::lround(bar->fill() * 100);
    object().get<host::Label>()->set_text('%' + std::to_string(percent));  // Turkish: %45
  }
};

}  // namespace scenes
