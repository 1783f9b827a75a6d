#pragma once
// The game's sound clips, made at start-up instead of shipped as files.
// Mono 16-bit samples, the same for every front-end: the window mixes them, the browser plays
// them through its own audio.

#include <array>
#include <cstdint>
#include <vector>

namespace host::synth {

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

struct Clip {
  const char* name;  // the AudioClip name scene data uses
  Samples (*make)(int rate);
};
template <int Level>
Samples alkis_at(int rate) {
  return alkis(Level, rate);
}
inline constexpr std::array<Clip, 22> kClips{{
    {"kilit", kilit},
    {"alkis1", alkis_at<1>},
    {"alkis2", alkis_at<2>},
    {"alkis3", alkis_at<3>},
    {"alkis4", alkis_at<4>},
    {"alkis5", alkis_at<5>},
    {"alkis6", alkis_at<6>},
    {"alkis7", alkis_at<7>},
    {"alkis8", alkis_at<8>},
    {"alkis9", alkis_at<9>},
    {"alkis10", alkis_at<10>},
    {"alkis11", alkis_at<11>},
    {"alkis12", alkis_at<12>},
    {"ahh", ahh},
    {"sure_doldu", sure_doldu},
    {"tik", tik},
    {"yari", yari},
    {"seyirci", seyirci},
    {"telefon", telefon},
    {"garanti", garanti},
    {"cekil", cekil},
    {"zafer", zafer},
}};

}  // namespace host::synth
