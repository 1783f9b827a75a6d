/*
 * Runs a button's bindings in order, each guarded on its own.
 */
#include "host/widgets/button.h"

#include "host/core/engine.h"
#include "host/core/object.h"

namespace host {

bool Button::accepts_taps() const {
  return interactable && object().active_in_hierarchy();
}

void Button::press() {
  if (!accepts_taps()) return;
  for (std::size_t i = 0; i < on_tap.size(); ++i) {
    // A copy, so it stays valid if the operation changes on_tap.
    Binding binding = on_tap[i];
    engine().guard(*this, "tap '" + binding.operation + "'",
                   [&] { binding.target->call(binding.operation); });
  }
}

}  // namespace host
