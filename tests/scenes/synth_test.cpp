// The synthesised clips: each must sound like what it stands for, not merely exist.

#include "scenes/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

namespace {

using scenes::synth::kRate;
using scenes::synth::Samples;

// Truncates to a whole sample index and checks nothing against the clip's length, so the helpers
// below rely on the clip reaching their end time.
std::size_t at(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

// Root mean square of the half-open window as a fraction of full scale: 0.1 means an RMS sample
// value of about 3277.
float rms(const Samples& s, float from, float to) {
  double sum = 0;
  for (std::size_t i = at(from); i < at(to); ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / double(at(to) - at(from))) / 32768.0);
}

// A pure tone changes sign twice per cycle, so 440 Hz gives about 880. Zero counts as positive, so
// a silent stretch adds no crossings.
float crossings_per_second(const Samples& s, float from, float to) {
  int n = 0;
  for (std::size_t i = at(from) + 1; i < at(to); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return static_cast<float>(n) / (to - from);
}

// The strongest period between 60 and 400 Hz, by autocorrelation.
float pitch(const Samples& s, float from, float to) {
  int best_lag = 0;
  double best = -1;
  // The lag is a period in samples, so the shortest one tried is the highest pitch, 400 Hz. Sums
  // are not normalised: longer lags add fewer products, which favours a steady tone's own period
  // over its multiples.
  for (int lag = kRate / 400; lag <= kRate / 60; ++lag) {
    double sum = 0;
    for (std::size_t i = at(from); i + lag < at(to); ++i) sum += double(s[i]) * s[i + lag];
    if (sum > best) {
      best = sum;
      best_lag = lag;
    }
  }
  return static_cast<float>(kRate) / static_cast<float>(best_lag);
}

float whole_rms_db(const Samples& s) {
  double sum = 0;
  for (auto v : s) sum += double(v) * v;
  // Ten times the log of the mean square is the RMS level in dB below full scale; an RMS of 3277
  // gives about -20. An all-zero clip gives minus infinity and fails the -30 floor.
  return static_cast<float>(10 * std::log10(sum / double(s.size()) / (32768.0 * 32768.0)));
}

TEST(Synth, EveryClipIsHeardUnclippedAtOneLoudnessAndStartsAndEndsQuietly) {
  float loudest = -1000, softest = 0;
  for (const auto& clip : scenes::synth::sound_bank()->clips) {
    const Samples s = clip.make();
    SCOPED_TRACE(clip.name);
    ASSERT_GT(s.size(), at(0.1f));
    // The largest swing in either direction; widening to int first leaves room for the magnitude
    // of -32768.
    const int peak = std::abs(*std::max_element(
        s.begin(), s.end(), [](auto a, auto b) { return std::abs(int(a)) < std::abs(int(b)); }));
    EXPECT_LT(peak, 32767);  // never at full scale, where the mixer would clip it
    const float db = whole_rms_db(s);
    RecordProperty(clip.name, std::to_string(db) + " dB RMS, peak " + std::to_string(peak));
    loudest = std::max(loudest, db);
    softest = std::min(softest, db);
    EXPECT_GT(db, -30.0f);
    // No click at either end: the first and last samples are near silence.
    EXPECT_LT(std::abs(int(s.front())), 1000);
    EXPECT_LT(std::abs(int(s.back())), 1000);
  }
  // 3 dB is a ratio of about 1.41 in RMS amplitude between the loudest and softest clips.
  EXPECT_LE(loudest - softest, 3.0f) << "loudest " << loudest << " dB, softest " << softest;
}

TEST(Synth, EveryEventOfTheGameHasItsClip) {
  std::vector<std::string> names;
  for (const auto& clip : scenes::synth::sound_bank()->clips) names.emplace_back(clip.name);
  for (const char* wanted : {"kilit", "ahh", "sure_doldu", "tik", "yari", "seyirci", "telefon",
                             "garanti", "cekil", "zafer"}) {
    EXPECT_NE(std::find(names.begin(), names.end(), wanted), names.end()) << wanted;
  }
  for (int level = 1; level <= 12; ++level) {
    const std::string name = "alkis" + std::to_string(level);
    EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
  }
}

TEST(Synth, ApplauseGrowsWithTheLevel) {
  std::size_t previous = 0;
  for (int level = 1; level <= 12; ++level) {
    const Samples s = scenes::synth::alkis(level, kRate);
    EXPECT_GT(s.size(), previous) << level;
    EXPECT_NEAR(float(s.size()) / kRate, scenes::synth::applause_length(level), 0.01f) << level;
    previous = s.size();
  }
  EXPECT_LT(scenes::synth::applause_length(1), 2.0f);   // a short one at 500
  EXPECT_GT(scenes::synth::applause_length(12), 7.0f);  // an ovation at the million
}

TEST(Synth, TheGroanFallsInPitch) {
  const Samples s = scenes::synth::ahh(kRate);
  // The limit is relative: a groan starting at 200 Hz must end below 150.
  const float early = pitch(s, 0.1f, 0.3f), late = pitch(s, 0.8f, 1.0f);
  EXPECT_GT(early, 150);
  EXPECT_LT(late, early * 0.75f);
}

TEST(Synth, TheApplauseIsNoiseThatNeverStopsUntilItFades) {
  const Samples s = scenes::synth::alkis(1, kRate);
  EXPECT_GT(crossings_per_second(s, 0.3f, 1.1f), 1000);  // hiss, not a tone
  // Short windows in a row, because one long average could hide a gap in the clapping.
  for (float t = 0.3f; t < 1.0f; t += 0.1f) EXPECT_GT(rms(s, t, t + 0.1f), 0.03f) << t;
  EXPECT_LT(rms(s, 1.55f, 1.6f), rms(s, 0.5f, 1.0f) / 4);
}

TEST(Synth, ThePhoneRingsInBurstsWithSilenceBetween) {
  const Samples s = scenes::synth::telefon(kRate);
  EXPECT_GT(rms(s, 0.1f, 0.3f), 0.1f);      // first ring
  EXPECT_LT(rms(s, 0.42f, 0.58f), 0.001f);  // the short gap
  EXPECT_GT(rms(s, 0.7f, 0.9f), 0.1f);      // second ring
  EXPECT_LT(rms(s, 1.1f, 1.9f), 0.001f);    // the long gap
  // The first ring's window moved on by two seconds, which shows the pattern repeating.
  EXPECT_GT(rms(s, 2.1f, 2.3f), 0.1f);
}

}  // namespace
