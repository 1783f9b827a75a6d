// The synthesised clips: each must sound like what it stands for, not merely exist.

#include "host/synth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

namespace {

using host::synth::kRate;
using host::synth::Samples;

std::size_t at(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

float rms(const Samples& s, float from, float to) {
  double sum = 0;
  for (std::size_t i = at(from); i < at(to); ++i) sum += double(s[i]) * s[i];
  return static_cast<float>(std::sqrt(sum / double(at(to) - at(from))) / 32768.0);
}

float crossings_per_second(const Samples& s, float from, float to) {
  int n = 0;
  for (std::size_t i = at(from) + 1; i < at(to); ++i) n += (s[i - 1] < 0) != (s[i] < 0);
  return static_cast<float>(n) / (to - from);
}

// The strongest period between 60 and 400 Hz, by autocorrelation.
float pitch(const Samples& s, float from, float to) {
  int best_lag = 0;
  double best = -1;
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

TEST(Synth, EveryClipIsLoudWithoutClippingAndStartsAndEndsQuietly) {
  for (const auto& clip : host::synth::kClips) {
    const Samples s = clip.make(kRate);
    SCOPED_TRACE(clip.name);
    ASSERT_GT(s.size(), at(1.0f));
    const int peak = std::abs(*std::max_element(
        s.begin(), s.end(), [](auto a, auto b) { return std::abs(int(a)) < std::abs(int(b)); }));
    EXPECT_GT(peak, 32767 / 2);
    EXPECT_LT(peak, 32767);
    // No click at either end: the first and last few milliseconds are near silence.
    EXPECT_LT(std::abs(int(s.front())), 1000);
    EXPECT_LT(std::abs(int(s.back())), 1000);
  }
}

TEST(Synth, TheGroanFallsInPitch) {
  const Samples s = host::synth::ahh(kRate);
  const float early = pitch(s, 0.1f, 0.3f), late = pitch(s, 0.8f, 1.0f);
  EXPECT_GT(early, 150);
  EXPECT_LT(late, early * 0.75f);
}

TEST(Synth, TheApplauseIsNoiseThatNeverStopsUntilItFades) {
  const Samples s = host::synth::alkis(kRate);
  EXPECT_GT(crossings_per_second(s, 0.3f, 1.5f), 1000);  // hiss, not a tone
  for (float t = 0.3f; t < 1.5f; t += 0.1f) EXPECT_GT(rms(s, t, t + 0.1f), 0.03f) << t;
  EXPECT_LT(rms(s, 2.35f, 2.4f), rms(s, 0.5f, 1.0f) / 4);
}

TEST(Synth, ThePhoneRingsInBurstsWithSilenceBetween) {
  const Samples s = host::synth::telefon(kRate);
  EXPECT_GT(rms(s, 0.1f, 0.3f), 0.1f);      // first ring
  EXPECT_LT(rms(s, 0.42f, 0.58f), 0.001f);  // the short gap
  EXPECT_GT(rms(s, 0.7f, 0.9f), 0.1f);      // second ring
  EXPECT_LT(rms(s, 1.1f, 1.9f), 0.001f);    // the long gap
  EXPECT_GT(rms(s, 2.1f, 2.3f), 0.1f);
}

}  // namespace
