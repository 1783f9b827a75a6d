/*
 * Decides on waking whether an object claims the shared slot or persists across scene loads.
 */
#include "ui/AnimationController.h"

#include "host/core/object.h"

host::Ref<AnimationController> AnimationController::Instance;

void AnimationController::awake() {
  if (!Instance) {
    Instance = host::ref_to(*this);
  } else {
    object().dont_destroy_on_load();
  }
  animator = object().get<host::Animator>();
}
