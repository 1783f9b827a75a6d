#pragma once
// Lights the ladder entry of the level being played: a glow image that follows the level, and a
// sign before its number, which reads where colours do not (a terminal without them).
// Presentation only; the game itself colours passed entries red.

#include <vector>

#include "game/yonetici2.h"
#include "host/core/component.h"
#include "host/widgets/label.h"

namespace scenes {

class LadderMarker : public host::Component {
 public:
  host::Ref<yonetici2> game;
  std::vector<host::Ref<host::Object>> entries;  // ladder labels, level 1 first
  std::vector<host::Ref<host::Label>> numbers;   // their level numbers, level 1 first
  float overhang = 4;  // beyond the entry on either side: room for pointed ends

  void update() override;

 private:
  int numbered_for_ = -1;  // the level the numbers were last written for: twelve texts a frame
};

}  // namespace scenes
