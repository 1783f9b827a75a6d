#include "host/input/input.h"

#include "host/core/engine.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"

namespace host {

void key_down(Engine& engine, std::string_view name) {
  if (name.empty()) return;
  // An advert on top takes every key; Escape closes it, as its close control does.
  if (engine.ads().shown_interstitial()) {
    if (name == keys::kEscape) engine.ads().close_shown();
    return;
  }
  engine.note_keyboard();
  if (engine.paused()) {
    engine.set_paused(false);
    return;
  }
  if (name == kPauseKey) {
    engine.set_paused(true);
    return;
  }
  if (auto button = button_for_key(engine, name)) engine.tap(button);
}

bool touch_resumes(Engine& engine) {
  if (!engine.paused()) return false;
  engine.set_paused(false);
  return true;
}

}  // namespace host
