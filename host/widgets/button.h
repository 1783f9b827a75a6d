#pragma once
// A button: taps run its bindings, public operations of components named by scene data.
// A disabled (not interactable) or hidden button ignores taps.

#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/widgets/image.h"

namespace host {

class Button final : public Component {
 public:
  struct Binding {
    Ref<Component> target;
    std::string operation;
  };

  bool interactable = true;  // the enabled flag that a used joker clears
  Ref<Image> target_image;   // the image that shows the button's state
  std::vector<Binding> on_tap;
  std::vector<std::string> shortcuts;  // key names ("A", "1", "Escape", "Return")

  void bind(Ref<Component> target, std::string operation) {
    on_tap.push_back({std::move(target), std::move(operation)});
  }
  bool accepts_taps() const;
  void press() override;  // each binding runs guarded; ignored unless it accepts taps
};

}  // namespace host
