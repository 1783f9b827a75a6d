#pragma once
// AnimationController: the first one created becomes the class-wide instance; any later one is
// kept across scene loads instead. Each holds the animator of its own object.

#include "host/core/component.h"
#include "host/widgets/animator.h"

class AnimationController : public host::Component {
 public:
  // Never cleared: it tests unset again once its holder is destroyed with its scene.
  static host::Ref<AnimationController> Instance;
  host::Ref<host::Animator> animator;  // the own object's; unset when it has none

  void awake() override;
};
