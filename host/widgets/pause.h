#pragma once
// A scene's "paused" overlay: shows its object while the engine is paused (Engine::set_paused)
// and hides it otherwise. Nothing of the scene runs while paused, so this follows the engine's
// notice rather than a frame.

#include "host/core/component.h"
#include "host/core/engine.h"
#include "host/core/object.h"

namespace host {

class ShownWhilePaused final : public Component {
 public:
  void awake() override { follow(); }
  void on_pause_changed() override { follow(); }

 private:
  void follow() { object().set_active(engine().paused()); }
};

}  // namespace host
