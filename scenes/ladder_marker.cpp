#include "scenes/ladder_marker.h"

namespace scenes {

void LadderMarker::update() {
  const int level = game->hangi;
  const bool playing = level >= 1 && level <= static_cast<int>(entries.size());
  auto& rect = object().rect();
  if (!playing) {
    rect.set_scale(0);
    return;
  }
  rect.set_scale(1);
  auto entry = entries.at(static_cast<std::size_t>(level - 1))->rect().local();
  rect.set_position({entry.x - 6, entry.y});
}

}  // namespace scenes
