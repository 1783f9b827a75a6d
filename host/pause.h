#pragma once
// A scene's "paused" overlay: shows its object while the engine is paused (Engine::set_paused)
// and hides it otherwise. Nothing of the scene runs while paused, so this follows the engine's
// notice rather than a frame.

#include "host/component.h"
#include "host/engine.h"
#include "host/object.h"

namespace host {

class ShownWhilePaused final : public Component {
 public:
  void awake() override { follow(); }
  void on_pause_changed() override { follow(); }

 private:
  void follow() { object().set_active(engine().paused()); }
};

}  // namespace host
