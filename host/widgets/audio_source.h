#pragma once
// AudioSource: the component that plays a clip once at a volume scale, and can cut it short.

#include "host/core/component.h"
#include "host/services/audio.h"

namespace host {

class AudioSource final : public Component {
 public:
  float volume = 1;
  // MissingReference for an empty clip: a sound the scene forgot is a wiring fault.
  void play_one_shot(const AudioClip& clip, float volume_scale = 1);
  void stop(const AudioClip& clip);
  void fade(const AudioClip& clip, float seconds);  // out over these real seconds
};

}  // namespace host
