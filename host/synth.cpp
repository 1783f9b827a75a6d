/*
 * Computes short sounds sample by sample and packs finished samples into a WAV image in memory. A
 * clip function sums waves or noise into a float buffer at whatever level results, shapes it with
 * fade(), and hands it to to_pcm(), which sets the final level. Clips share no state: filters and
 * noise generators are locals, so call order does not matter. wav() does not resample, so it needs
 * the rate the clip was made with.
 */
#include "host/synth.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace host::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Reproducible noise: the same clip every start.
class Noise {
 public:
  float next() {  // uniform in [-1, 1]
    // Xorshift: the state must start non-zero, since zero would stay zero for good.
    state_ ^= state_ << 13;
    state_ ^= state_ >> 17;
    state_ ^= state_ << 5;
    return static_cast<float>(state_) / 2147483648.0f - 1.0f;
  }

 private:
  std::uint32_t state_ = 0x9E3779B9u;
};

// One second-order band-pass section (RBJ cookbook, constant peak gain).
class BandPass {
 public:
  BandPass(float centre, float q, int rate) {
    const float w = kTwoPi * centre / static_cast<float>(rate);
    const float alpha = std::sin(w) / (2 * q);
    const float a0 = 1 + alpha;
    b0_ = alpha / a0;
    a1_ = -2 * std::cos(w) / a0;
    a2_ = (1 - alpha) / a0;
  }
  float operator()(float x) {
    // The x1 coefficient of this filter is zero and that of x2 is -b0, so three stored
    // coefficients are enough.
    const float y = b0_ * x - b0_ * x2_ - a1_ * y1_ - a2_ * y2_;
    x2_ = x1_;
    x1_ = x;
    y2_ = y1_;
    y1_ = y;
    return y;
  }

 private:
  float b0_, a1_, a2_;
  float x1_ = 0, x2_ = 0, y1_ = 0, y2_ = 0;
};

// A gain that rises over `in` seconds and falls to zero over the last `out` seconds.
float fade(float t, float length, float in, float out) {
  // A ramp time of zero means no ramp, and avoids a division by zero.
  const float up = in > 0 ? std::min(1.0f, t / in) : 1.0f;
  const float down = out > 0 ? std::clamp((length - t) / out, 0.0f, 1.0f) : 1.0f;
  return up * down;
}

// Scales the loudest sample to `peak` of full scale: with a top of 2.5 and a peak of 0.8 the gain
// is about 10485, so 2.5 becomes 26214. Silence stays silent; a peak above 1 would not fit 16
// bits.
Samples to_pcm(const std::vector<float>& signal, float peak) {
  float top = 0;
  for (float v : signal) top = std::max(top, std::abs(v));
  const float gain = top > 0 ? peak * 32767.0f / top : 0.0f;
  Samples out(signal.size());
  std::transform(signal.begin(), signal.end(), out.begin(),
                 [&](float v) { return static_cast<std::int16_t>(std::lround(v * gain)); });
  return out;
}

// How strongly an open "ah" passes a harmonic: three formant humps over a floor.
float vowel_weight(float f) {
  auto hump = [f](float centre, float width) {
    const float d = (f - centre) / width;
    return std::exp(-d * d);
  };
  return 0.15f + hump(800, 160) + 0.7f * hump(1150, 200) + 0.25f * hump(2900, 300);
}

std::size_t length(float seconds, int rate) {
  return static_cast<std::size_t>(seconds * static_cast<float>(rate));
}

}  // namespace

Samples ahh(int rate) {
  constexpr float kLength = 1.3f;
  constexpr int kBlock = 32;  // the vowel's harmonic weights follow the pitch block by block
  const float dt = 1.0f / static_cast<float>(rate);
  // Harmonics must stay below half the sample rate or they fold back as wrong tones.
  const float top = std::min(4000.0f, 0.45f * static_cast<float>(rate));
  std::vector<float> signal(length(kLength, rate));
  std::vector<float> weights;
  float phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float vibrato = 1 + 0.015f * std::sin(kTwoPi * 5 * t);
    const float f0 = 210 * std::exp2(-t / kLength) * vibrato;
    // Block 0 fills the weights before their first use. As the pitch falls from 210 towards 105
    // Hz, the harmonics under 4000 Hz grow from 19 to about 38.
    if (i % kBlock == 0) {
      weights.clear();
      for (int k = 1; static_cast<float>(k) * f0 < top; ++k) {
        weights.push_back(vowel_weight(static_cast<float>(k) * f0) / static_cast<float>(k));
      }
    }
    // Adding up phase steps keeps the wave unbroken while the pitch moves; wrapping keeps float
    // precision.
    phase = std::fmod(phase + kTwoPi * f0 * dt, kTwoPi);
    // Harmonics by rotation: one sin/cos per sample instead of one per harmonic.
    const float c = std::cos(phase), sn = std::sin(phase);
    // re and im are the cosine and sine of the current harmonic's phase; `next` is needed because
    // im still uses the old re.
    float re = c, im = sn, v = 0;
    for (float w : weights) {
      v += im * w;
      const float next = re * c - im * sn;
      im = re * sn + im * c;
      re = next;
    }
    signal[i] = v * fade(t, kLength, 0.06f, 0.4f);
  }
  return to_pcm(signal, 0.8f);
}

Samples alkis(int rate) {
  constexpr float kLength = 2.4f;
  const float fs = static_cast<float>(rate);
  std::vector<float> signal(length(kLength, rate));
  Noise noise;
  // Claps at random moments, about 45 a second, each a burst of noise that dies in ~10 ms.
  const std::size_t clap_length = length(0.06f, rate);
  for (float t = 0; t < kLength;) {
    // The logarithm's argument runs from 0.001 to 1, so a gap is finite: at most about 0.15 s.
    t += -std::log(0.5f * (noise.next() + 1.0f) * 0.999f + 0.001f) / 45.0f;
    const std::size_t start = length(t, rate);
    const float loudness = 0.6f + 0.4f * noise.next();
    const float decay = 0.008f + 0.004f * noise.next();
    // Claps may overlap, so they add. Decay is 4 to 12 ms, so after 60 ms under 1% is left to cut
    // off.
    for (std::size_t j = 0; j < clap_length && start + j < signal.size(); ++j) {
      const float age = static_cast<float>(j) / fs;
      signal[start + j] += loudness * std::exp(-age / decay) * noise.next();
    }
  }
  BandPass body(1400, 0.8f, rate);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    const float hiss = 0.12f * noise.next();  // the crowd between the claps
    signal[i] = body(signal[i] + hiss) * fade(t, kLength, 0.25f, 0.8f);
  }
  return to_pcm(signal, 0.7f);
}

Samples telefon(int rate) {
  constexpr float kLength = 3.2f;
  constexpr float kRamp = 0.005f;  // soft burst edges: no clicks
  struct Burst {
    float from, to;
  };
  constexpr std::array<Burst, 4> kBursts{{{0.0f, 0.4f}, {0.6f, 1.0f}, {2.0f, 2.4f}, {2.6f, 3.0f}}};
  const float fs = static_cast<float>(rate);
  std::vector<float> signal(length(kLength, rate));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    float gain = 0;
    for (const auto& b : kBursts) {
      if (t >= b.from && t < b.to) gain = fade(t - b.from, b.to - b.from, kRamp, kRamp);
    }
    // Between bursts the buffer already holds zeros.
    if (gain == 0) continue;
    const float a = std::sin(kTwoPi * 400 * t), b = std::sin(kTwoPi * 450 * t);
    signal[i] = gain * (a + b + 0.2f * std::sin(kTwoPi * 1200 * t));
  }
  return to_pcm(signal, 0.6f);
}

std::vector<std::uint8_t> wav(const Samples& samples, int rate) {
  std::vector<std::uint8_t> out;
  out.reserve(44 + samples.size() * 2);
  // Shifting out the low byte first gives WAV's little-endian order on any host.
  auto u32 = [&](std::uint32_t v) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(v >> (8 * i)));
  };
  auto u16 = [&](std::uint16_t v) {
    out.push_back(static_cast<std::uint8_t>(v));
    out.push_back(static_cast<std::uint8_t>(v >> 8));
  };
  auto tag = [&](const char* t) {
    for (int i = 0; i < 4; ++i) out.push_back(static_cast<std::uint8_t>(t[i]));
  };
  const auto data_bytes = static_cast<std::uint32_t>(samples.size() * 2);
  tag("RIFF");
  // Counts everything after this field: 52920 samples are 105840 data bytes, so 105876 here and
  // 105884 in the file.
  u32(36 + data_bytes);
  tag("WAVE");
  tag("fmt ");
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(static_cast<std::uint32_t>(rate));
  u32(static_cast<std::uint32_t>(rate) * 2);
  u16(2);
  u16(16);
  tag("data");
  u32(data_bytes);
  for (std::int16_t s : samples) u16(static_cast<std::uint16_t>(s));
  return out;
}

}  // namespace host::synth
