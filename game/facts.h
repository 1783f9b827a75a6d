#pragma once
// What the scenes, the tools and the game's own code all need to agree on: where the game's
// scenes are, the name its parts find the controller by, how slow the clock runs while the game
// holds its breath, and the lines the game writes. The per-level table is levels.h.

namespace game {

inline constexpr const char* kQuizScene = "Scenes/SampleScene";  // where the game starts
inline constexpr const char* kWinScene = "Scenes/SecondScene";   // after the twelfth answer

// The quiz scene's object that carries the game's controller; the game's parts find it by name.
inline constexpr const char* kManagerObject = "Yonetici";

// Nearly frozen: a joker's panel is open, or a right answer is being shown.
inline constexpr float kSlowTimeScale = 0.01f;

inline constexpr const char* kWinningsLead = "KAZANDIĞINIZ PARA: ";  // then the amount, in digits
inline constexpr const char* kTimeOutLead = "MALESEF SÜRE DOLDU. KAZANDIĞINIZ PARA: ";

// Lines around a game, written by the scenes and never read by a rule: a safe amount reached
// ("1.000 GARANTİ"), and the best result on the ending panels ("En iyi: 125.000").
inline constexpr const char* kSafeNoticeTail = " GARANTİ";
inline constexpr const char* kBestLead = "En iyi: ";
inline constexpr const char* kNewBestMark = "  YENİ REKOR!";  // a best kept between runs
inline constexpr const char* kPlayedLead = "Oyun: ";          // then the games played
inline constexpr const char* kWonLead = " · Kazanılan: ";     // then the games won

}  // namespace game
