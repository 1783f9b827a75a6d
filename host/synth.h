#pragma once
// The game's three sound clips, made at start-up instead of shipped as files: a falling groan
// for a wrong answer, applause for a right one, and a phone ring for the phone joker.
// Mono 16-bit samples, the same for every front-end: the window mixes them, the browser plays
// them through its own audio.

#include <array>
#include <cstdint>
#include <vector>

namespace host::synth {

inline constexpr int kRate = 22050;  // plenty for these sounds, and quick to make

using Samples = std::vector<std::int16_t>;

Samples ahh(int rate);      // a groan whose pitch falls an octave, 1.3 s
Samples alkis(int rate);    // many short claps of band-passed noise that swell and fade, 2.4 s
Samples telefon(int rate);  // two double rings of a 400 + 450 Hz pair, 3.2 s

// A WAV file holding the samples, so that the mixer converts them to the device's format.
std::vector<std::uint8_t> wav(const Samples& samples, int rate);

struct Clip {
  const char* name;  // the AudioClip name scene data uses
  Samples (*make)(int rate);
};
inline constexpr std::array<Clip, 3> kClips{{{"ahh", ahh}, {"alkis", alkis}, {"telefon", telefon}}};

}  // namespace host::synth
