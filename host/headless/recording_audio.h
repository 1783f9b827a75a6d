#pragma once
// The headless driver's sound output: it plays nothing and records every play and stop, in
// order, for tests and tools to read.

#include <string>
#include <vector>

#include "host/services/audio.h"

namespace host {

class RecordingAudio final : public AudioOutput {
 public:
  struct Play {
    std::string clip;
    float volume;
  };
  void play(const AudioClip& clip, float volume) override { plays.push_back({clip.name, volume}); }
  void stop(const AudioClip& clip) override { stops.push_back(clip.name); }
  void fade(const AudioClip& clip, float) override { fades.push_back(clip.name); }
  void stop_all() override { stops.emplace_back("*"); }
  std::vector<Play> plays;
  std::vector<std::string> stops;  // clip names; "*" for everything
  std::vector<std::string> fades;  // clip names
};

}  // namespace host
