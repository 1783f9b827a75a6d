/*
 * Sends a clip to the engine's audio output at volume times volume_scale, throwing if the clip is
 * unset.
 */
#include "host/audio.h"

#include "host/engine.h"

namespace host {

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
  if (!clip) throw MissingReference("AudioSource.play_one_shot: no clip");
  engine().audio().play(clip, volume * volume_scale);
}

}  // namespace host
