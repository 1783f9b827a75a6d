/*
 * Turns presses and releases into taps by resolving the point at both ends with under() and
 * comparing the two results. pressed_ keeps the first result for each pointer until its release, a
 * cancel or a clear.
 */
#include "host/input/pointers.h"

#include "host/core/engine.h"
#include "host/draw/chrome.h"
#include "host/input/input.h"
#include "host/input/tap_target.h"

namespace host {

Pointers::Target Pointers::under(Vec2 p) {
  auto& ads = engine_.ads();
  const Viewport& v = engine_.viewport();
  if (ads.shown_interstitial()) return {{}, draw::interstitial_close(v).contains(p)};
  if (auto banner = ads.visible_banner();
      banner && draw::banner_rect(banner->size(), v).contains(p)) {
    return {};  // the advert takes taps on itself
  }
  return {button_at(engine_, p), false};
}

void Pointers::down(std::int64_t pointer, Vec2 canvas_point) {
  // A resuming press stores an empty Target, so its release finds an entry that matches neither a
  // close control nor a button.
  pressed_[pointer] = touch_resumes(engine_) ? Target{} : under(canvas_point);
}

void Pointers::up(std::int64_t pointer, Vec2 canvas_point) {
  auto it = pressed_.find(pointer);
  if (it == pressed_.end()) return;
  const Target down = it->second;
  pressed_.erase(it);
  const Target up = under(canvas_point);
  if (down.close && up.close) engine_.ads().close_shown();
  if (down.button && up.button && down.button.same_target(up.button)) engine_.tap(up.button);
}

}  // namespace host
