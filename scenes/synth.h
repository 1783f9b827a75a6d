#pragma once
// The game's sound clips, made in code instead of shipped as files, and handed to the front-ends
// as a host::SoundBank: mono 16-bit samples, the same for every front-end (the window mixes
// them, the browser plays them through its own audio).

#include <cstdint>
#include <memory>
#include <vector>

#include "host/services/audio.h"

namespace scenes::synth {

inline constexpr int kRate = 22050;    // plenty for these sounds, and quick to make
inline constexpr double kLevel = 0.1;  // every clip's RMS, full scale 1: loud, with room for peaks

using Samples = std::vector<std::int16_t>;

// One for every moment of the game, each at the same RMS loudness (see kLevel).
Samples kilit(int rate);             // an answer locked in: a struck low chord, 0.9 s
Samples alkis(int level, int rate);  // applause for a right answer, longer and fuller each level
float applause_length(int level);    // seconds: 1.6 at level 1 up to 8 at level 12
Samples ahh(int rate);               // a wrong answer: a groan falling an octave, 1.3 s
Samples sure_doldu(int rate);        // time is up: a two-blast buzzer, 1.2 s
Samples tik(int rate);               // one of the last five seconds: a wood-block tick, 0.15 s
Samples yari(int rate);              // the 50:50 joker: two falling swishes, 0.9 s
Samples seyirci(int rate);           // the audience joker: a crowd murmuring, 3 s
Samples telefon(int rate);           // the phone joker: two double rings of 400 + 450 Hz, 3.2 s
Samples garanti(int rate);           // a safe amount reached: a rising three-bell chime, 1.6 s
Samples cekil(int rate);             // walking away: two soft falling notes, 1.5 s
Samples zafer(int rate);             // the win: a brass fanfare over a drum roll, 3.6 s

// Every clip by the name scene data uses; an answer, its verdict and the last seconds' ticks
// come first, since a game's first moments need them.
std::shared_ptr<const host::SoundBank> sound_bank();

}  // namespace scenes::synth
