#pragma once
// Sound through SDL's audio device: the game's clips (its SoundBank), mixed by our own mixer and
// played by name.
//
// The device opens on open() or on the first play, whichever comes first, so that it does not
// delay the first picture; the clips are then made on a thread of their own, the first moments'
// clips first. Without an audio device there is one log line, and the game goes on silent.

#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/services/audio.h"
#include "host/services/log.h"

namespace host::sdl {

class SdlAudio final : public AudioOutput {
 public:
  // The log must outlive this; a clip the bank does not hold is reported once and not heard.
  SdlAudio(Log& log, std::shared_ptr<const SoundBank> bank);
  ~SdlAudio() override;

  void open();  // once; later calls do nothing
  bool silent() const { return opened_ && !sound_; }
  void play(const AudioClip& clip, float volume) override;
  void stop(const AudioClip& clip) override;
  void fade(const AudioClip& clip, float seconds) override;
  void stop_all() override;
  // Closes the device while nothing sounds: its thread would wake the machine for silence
  // hundreds of times a second. The next play opens it again, a few milliseconds late.
  void rest() override;
  float sounding_for() const override;
  // How many clips are sounding now (tests).
  int voices_playing() const;

 private:
  struct Sound;  // the device, the mixer and the clips
  bool known(std::string_view name) const;
  Log& log_;
  std::shared_ptr<const SoundBank> bank_;
  bool opened_ = false;
  std::unique_ptr<Sound> sound_;
  std::set<std::string, std::less<>> unknown_;  // clip names already reported
};

}  // namespace host::sdl
