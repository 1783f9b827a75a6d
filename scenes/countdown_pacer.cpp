#include "scenes/countdown_pacer.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "host/core/engine.h"

namespace scenes {

namespace {
// Scaled seconds until a countdown at `left` passes the next half second, where its label,
// showing whole seconds rounded, turns to another number. A hair past it: a frame that lands
// exactly on the half may still round to the old number.
float to_next_number(float left) {
  constexpr float kPast = 1e-4f;
  return std::max(left - (std::round(left) - 0.5f), 0.0f) + kPast;
}
}  // namespace

void CountdownPacer::update() {
  auto& engine = this->engine();
  const yonetici2& g = *game;
  // An ended game's countdown stands still behind its panel, and a locked-in answer's until
  // its verdict.
  if (g.ended() || g.answer_check_running()) return;
  const float left = g.time_left;
  if (left <= 0) {
    // Run out between frames (the frame that runs it out ends the game itself): the next one.
    if (g.kayipettin_pnl && !g.kayipettin_pnl->active_self()) engine.request_frame(0);
    return;
  }
  // The label is written before the countdown moves: after a crossing, the next frame shows it.
  if (g.timer_txt && g.timer_txt->text() != std::to_string(std::lrint(left))) {
    engine.request_frame(0);
  }
  float scaled = std::min(left, to_next_number(left));
  if (g.timer_bar && g.max_time > 0 && g.timer_bar->attached()) {
    const float pixels = g.timer_bar->object().rect().world_rect().w * engine.pixels_per_unit();
    if (pixels >= 1) scaled = std::min(scaled, g.max_time / pixels);
  }
  const float scale = engine.clock().time_scale();
  if (scale > 0) engine.request_frame(scaled / scale);
}

}  // namespace scenes
