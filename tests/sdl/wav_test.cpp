// The mixer reads the synthesised clips as WAV files.

#include <SDL.h>
#include <gtest/gtest.h>

#include "host/synth.h"

namespace {

using host::synth::kRate;
using host::synth::Samples;

std::size_t at(float seconds) {
  return static_cast<std::size_t>(seconds * kRate);
}

TEST(Synth, WavIsWhatSdlReadsBack) {
  // The clip is mono, 16 bits a sample. SDL reads straight from the byte buffer, which must
  // outlive the load.
  const Samples s = host::synth::telefon(kRate);
  const auto bytes = host::synth::wav(s, kRate);
  SDL_AudioSpec spec{};
  Uint8* data = nullptr;
  Uint32 length = 0;
  ASSERT_NE(
      SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &data, &length),
      nullptr)
      << SDL_GetError();
  EXPECT_EQ(spec.freq, kRate);
  EXPECT_EQ(spec.channels, 1);
  EXPECT_EQ(spec.format, AUDIO_S16LSB);
  // Two bytes a sample; fatal, since the pointer read below relies on this length.
  ASSERT_EQ(length, s.size() * 2);
  const Uint8* p = data + 2 * at(0.2f);
  // Joins the low and high byte by hand, independent of host byte order.
  EXPECT_EQ(static_cast<Sint16>(p[0] | p[1] << 8), s[at(0.2f)]);
  SDL_FreeWAV(data);
}

}  // namespace
