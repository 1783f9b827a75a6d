#pragma once
// Sound: clips are named handles into the front-end's sound bank, played through the engine's
// output (audio_source.h is the component that plays them; the headless driver's output records
// them). Muting is the engine's (Engine::set_muted): a muted engine plays nothing.

#include <string>

namespace host {

struct AudioClip {
  std::string name;  // "ahh", "alkis", ...; empty means no clip
  explicit operator bool() const { return !name.empty(); }
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(const AudioClip& clip, float volume) = 0;
  virtual void stop(const AudioClip& clip) = 0;  // every copy of it still sounding
  virtual void stop_all() = 0;
  // The front-end is about to sleep: an output whose hardware wakes the machine for silence
  // lets it rest until the next play. `sounding_for`: real seconds until what plays now ends
  // (0: silent), when a sleeping front-end should look back to let it rest.
  virtual void rest() {}
  virtual float sounding_for() const { return 0; }
};

class SilentAudio final : public AudioOutput {
 public:
  void play(const AudioClip&, float) override {}
  void stop(const AudioClip&) override {}
  void stop_all() override {}
};

}  // namespace host
