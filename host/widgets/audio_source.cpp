/*
 * Hands clips to the engine's audio output; an empty clip is an error to play but is ignored by
 * stop and fade.
 */
#include "host/widgets/audio_source.h"

#include "host/core/engine.h"

namespace host {

void AudioSource::play_one_shot(const AudioClip& clip, float volume_scale) {
  if (!clip) throw MissingReference("AudioSource.play_one_shot: no clip");
  // Checked after the clip, so a missing one is reported even when muted.
  if (engine().muted()) return;
  engine().audio().play(clip, volume * volume_scale);
}

void AudioSource::stop(const AudioClip& clip) {
  if (clip) engine().audio().stop(clip);
}

void AudioSource::fade(const AudioClip& clip, float seconds) {
  if (clip) engine().audio().fade(clip, seconds);
}

}  // namespace host
