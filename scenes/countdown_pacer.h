#pragma once
// Asks for frames as fast as the countdown visibly changes, and no faster: when its bar moves by
// a device pixel, when its label shows another second, and when time runs out. Presentation
// only; it sits after the game controller on the same object, so it reads this frame's countdown.

#include "game/yonetici2.h"
#include "host/core/component.h"

namespace scenes {

class CountdownPacer : public host::Component {
 public:
  host::Ref<yonetici2> game;

  void update() override;
};

}  // namespace scenes
