#pragma once
// Sound through the page's Web Audio: the game's clips (its SoundBank), as in the window. Browsers
// start audio only from a player's gesture, so the clips are handed to the page on the first touch;
// until then, and wherever audio cannot start, plays are silent and the game runs on.

#include <memory>

#include "host/services/audio.h"

namespace host::web {

class WebAudio final : public AudioOutput {
 public:
  explicit WebAudio(std::shared_ptr<const SoundBank> bank) : bank_(std::move(bank)) {}
  void play(const AudioClip& clip, float volume) override;
  void stop(const AudioClip& clip) override;
  void fade(const AudioClip& clip, float seconds) override;
  void stop_all() override;
  // Called from the page once its audio context exists: makes the clips and hands them over.
  void open();
  bool opened() const { return opened_; }

 private:
  std::shared_ptr<const SoundBank> bank_;
  bool opened_ = false;
};

}  // namespace host::web
