#pragma once
// Sound through SDL_mixer: the synthesised clips, played by name.
//
// The device opens, and the clips are made, on open() or on the first play, whichever comes
// first, so that neither delays the first picture. Without an audio device there is one log
// line, and the game goes on silent.

#include <cstdint>
#include <memory>
#include <set>
#include <string>

#include "host/audio.h"
#include "host/log.h"

namespace host::sdl {

class MixerAudio final : public AudioOutput {
 public:
  explicit MixerAudio(Log& log);  // the log must outlive this
  ~MixerAudio() override;

  void open();  // once; later calls do nothing
  bool silent() const { return opened_ && !mixer_; }
  void play(const AudioClip& clip, float volume) override;
  void stop(const AudioClip& clip) override;
  void stop_all() override;
  // Closes the device while nothing sounds: its thread would wake the machine for silence
  // hundreds of times a second. The next play opens it again, a few milliseconds late.
  void rest() override;
  float sounding_for() const override;

 private:
  struct Mixer;  // the open device and its clips
  Log& log_;
  bool opened_ = false;
  std::unique_ptr<Mixer> mixer_;
  std::uint64_t silent_at_ = 0;                 // SDL ticks when the longest clip playing ends
  std::set<std::string, std::less<>> unknown_;  // clip names already reported
};

}  // namespace host::sdl
