#pragma once
// Sound: clips are named handles into the front-end's sound bank, played through the engine's
// output (audio_source.h is the component that plays them; the headless driver's output records
// them). Muting is the engine's (Engine::set_muted): a muted engine plays nothing.

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace host {

struct AudioClip {
  std::string name;  // "ahh", "alkis", ...; empty means no clip
  explicit operator bool() const { return !name.empty(); }
};

// The clips a game makes in code rather than ships as files, handed to the front-end that plays
// them: mono 16-bit samples at one rate, each made by its recipe when the front-end wants it.
// A front-end makes them in order of priority (lower first: what the first moments of play
// need), in the background where it can.
struct ClipRecipe {
  std::string name;  // the AudioClip name scene data uses
  std::function<std::vector<std::int16_t>()> make;
  int priority = 0;
  int vibrate_ms = 0;  // felt as well as heard, where the device can buzz (0: not)
};
struct SoundBank {
  int rate = 22050;  // samples a second
  std::vector<ClipRecipe> clips;
};

class AudioOutput {
 public:
  virtual ~AudioOutput() = default;
  virtual void play(const AudioClip& clip, float volume) = 0;
  virtual void stop(const AudioClip& clip) = 0;  // every copy of it still sounding
  // Every copy of it still sounding, faded out over `seconds` rather than cut.
  virtual void fade(const AudioClip& clip, float seconds) {
    (void)seconds;
    stop(clip);
  }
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
