// The window's mixer: what it plays must be the clips as made, summed, never wrapped round.

#include "host/services/pcm_mixer.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

using host::PcmMixer;
using Samples = PcmMixer::Samples;

std::shared_ptr<const Samples> clip(std::vector<std::int16_t> s) {
  return std::make_shared<const Samples>(std::move(s));
}

Samples ramp(std::size_t n, int step) {
  Samples s(n);
  for (std::size_t i = 0; i < n; ++i)
    s[i] = static_cast<std::int16_t>((int(i) - int(n / 2)) * step);
  return s;
}

Samples mix_in_pieces(PcmMixer& m, std::size_t total, std::size_t piece) {
  Samples out(total, 123);  // what was in the buffer must not show through
  for (std::size_t at = 0; at < total; at += piece) {
    m.mix(std::span(out).subspan(at, std::min(piece, total - at)));
  }
  return out;
}

TEST(PcmMixer, TheStreamIsTheSameWhateverTheDeviceAsksForAtATime) {
  const auto long_clip = clip(ramp(1000, 7)), short_clip = clip(ramp(333, -11));
  Samples expected(1200, 0);
  for (std::size_t i = 0; i < 1000; ++i) expected[i] += (*long_clip)[i];
  for (std::size_t i = 0; i < 333; ++i) expected[i] += (*short_clip)[i];
  for (std::size_t piece : {1u, 37u, 256u, 257u, 1200u}) {
    PcmMixer m(4);
    ASSERT_TRUE(m.play(long_clip, 1));
    ASSERT_TRUE(m.play(short_clip, 1));
    EXPECT_EQ(mix_in_pieces(m, 1200, piece), expected) << "pieces of " << piece;
    EXPECT_EQ(m.playing(), 0u);  // both ended and freed their voices
  }
}

TEST(PcmMixer, VolumeScalesAndLoudSumsHoldAtFullScale) {
  struct Case {
    std::int16_t a, b;
    float volume;
    std::int16_t heard;
  } cases[] = {
      {16000, 0, 0.5f, 8000},
      {16000, 0, 0.0f, 0},
      {16000, 0, 7.0f, 16000},  // out of range: held to full volume
      {16000, 0, -1.0f, 0},
      {30000, 30000, 1.0f, 32767},  // would wrap to a loud negative click
      {-30000, -30000, 1.0f, -32768},
      {30000, -20000, 1.0f, 10000},
  };
  for (const Case& c : cases) {
    PcmMixer m(2);
    m.play(clip(Samples(4, c.a)), c.volume);
    m.play(clip(Samples(4, c.b)), c.volume);
    Samples out(4);
    m.mix(out);
    EXPECT_EQ(out, Samples(4, c.heard)) << c.a << " + " << c.b << " at " << c.volume;
  }
  PcmMixer m(1);
  m.play(clip(Samples(4, 1000)), std::numeric_limits<float>::quiet_NaN());
  Samples out(4, 5);
  m.mix(out);
  EXPECT_EQ(out, Samples(4, 0));
}

TEST(PcmMixer, VoicesAreFreedByStoppingOrEndingAndABusyMixerDropsTheNewClip) {
  const auto ring = clip(Samples(100, 10)), murmur = clip(Samples(50, 1));
  PcmMixer m(3);
  EXPECT_TRUE(m.play(ring, 1));
  EXPECT_TRUE(m.play(ring, 1));
  EXPECT_TRUE(m.play(murmur, 1));
  EXPECT_FALSE(m.play(murmur, 1));
  EXPECT_EQ(m.samples_left(), 100u);

  m.stop(*ring);  // both copies, the murmur plays on
  EXPECT_EQ(m.playing(), 1u);
  EXPECT_EQ(m.samples_left(), 50u);
  Samples out(60);
  m.mix(out);
  EXPECT_EQ(out[49], 1);
  EXPECT_EQ(out[50], 0);
  EXPECT_EQ(m.playing(), 0u);
  EXPECT_EQ(m.samples_left(), 0u);

  EXPECT_TRUE(m.play(ring, 1));
  m.stop_all();
  EXPECT_EQ(m.playing(), 0u);
  EXPECT_TRUE(m.play(clip({}), 1));  // nothing to hear takes no voice
  EXPECT_EQ(m.playing(), 0u);
}

}  // namespace

// A fade takes a clip down to silence over its samples, wherever the device's pieces fall, and
// frees the voice there; the other voices sound on at full strength.
TEST(PcmMixer, AFadedClipFallsToSilenceAndEndsThere) {
  const auto loud = clip(Samples(1000, 10000)), other = clip(Samples(1000, 100));
  for (std::size_t piece : {1u, 37u, 256u}) {
    PcmMixer m(4);
    ASSERT_TRUE(m.play(loud, 1));
    ASSERT_TRUE(m.play(other, 1));
    Samples out = mix_in_pieces(m, 100, piece);
    m.fade(*loud, 400);
    EXPECT_EQ(m.samples_left(), 900u);  // the other clip's, which is not fading
    const Samples after = mix_in_pieces(m, 600, piece);
    EXPECT_EQ(after[0], 10100);
    for (std::size_t i = 1; i < 400; ++i) EXPECT_LE(after[i], after[i - 1]) << i;
    EXPECT_LT(after[390], 400);
    for (std::size_t i = 400; i < 600; ++i) EXPECT_EQ(after[i], 100) << i;
    EXPECT_EQ(m.playing(), 1u);
  }
}
