#include "scenes/ladder_marker.h"

#include <string>

namespace scenes {

void LadderMarker::update() {
  const int level = game->hangi;
  const bool playing = level >= 1 && level <= static_cast<int>(entries.size());
  for (std::size_t i = 0; numbered_for_ != level && i < numbers.size(); ++i) {
    const int n = static_cast<int>(i) + 1;
    if (numbers[i]) numbers[i]->set_text((n == level ? "▶" : "") + std::to_string(n));
  }
  numbered_for_ = level;
  auto& rect = object().rect();
  const auto& entry =
      playing ? entries.at(static_cast<std::size_t>(level - 1))->rect() : object().rect();
  // Also dark while the entry is folded away (the compact ladder shows a few levels only).
  if (!playing || !(entry.scale() > 0)) {
    rect.set_scale(0);
    return;
  }
  rect.set_scale(1);
  const auto r = entry.local();
  rect.set_position({r.x - overhang, r.y});
  rect.set_size({r.w + 2 * overhang, r.h});
}

}  // namespace scenes
