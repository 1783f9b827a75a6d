#include "scenes/synth.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <initializer_list>
#include <numbers>
#include <string>

namespace scenes::synth {

namespace {

constexpr float kTwoPi = 2 * std::numbers::pi_v<float>;

// Reproducible noise: the same clip every start.
class Noise {
 public:
  float next() {  // uniform in [-1, 1]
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
  const float up = in > 0 ? std::min(1.0f, t / in) : 1.0f;
  const float down = out > 0 ? std::clamp((length - t) / out, 0.0f, 1.0f) : 1.0f;
  return up * down;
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

// Every clip leaves here at one loudness, so that no moment of the game drowns another: the
// whole clip is scaled to one RMS level, and the rare peaks above the knee are bent down
// smoothly instead of clipped.
Samples finish(std::vector<float> signal) {
  double sum = 0;
  for (float v : signal) sum += double(v) * v;
  const double mean = signal.empty() ? 0 : std::sqrt(sum / double(signal.size()));
  const float gain = mean > 0 ? static_cast<float>(kLevel / mean) : 0.0f;
  constexpr float kKnee = 0.7f, kRoom = 0.98f - kKnee;
  Samples out(signal.size());
  std::transform(signal.begin(), signal.end(), out.begin(), [&](float v) {
    float x = v * gain;
    const float over = std::abs(x) - kKnee;
    if (over > 0) x = std::copysign(kKnee + kRoom * std::tanh(over / kRoom), x);
    return static_cast<std::int16_t>(std::lround(x * 32767.0f));
  });
  return out;
}

float seconds_at(std::size_t i, int rate) {
  return static_cast<float>(i) / static_cast<float>(rate);
}

// A clip that is a plain function of time.
template <class F>
Samples render(float seconds, int rate, F&& at) {
  std::vector<float> signal(length(seconds, rate));
  for (std::size_t i = 0; i < signal.size(); ++i) signal[i] = at(seconds_at(i, rate));
  return finish(std::move(signal));
}

// A plucked or struck note: a few partials that die away, the higher ones sooner.
float note(float t, float f, float decay, std::initializer_list<float> partials) {
  if (t < 0) return 0;
  float v = 0, k = 1;
  for (float a : partials) {
    v += a * std::sin(kTwoPi * f * k * t) * std::exp(-t * k / decay);
    k += 1;
  }
  return v * std::min(1.0f, t / 0.004f);  // a 4 ms attack: no click
}

// A brass-like tone: harmonics that open up as the note swells, with a touch of vibrato.
float brass(float t, float f, float length) {
  if (t < 0 || t > length) return 0;
  const float swell = std::min(1.0f, t / 0.05f) * std::clamp((length - t) / 0.08f, 0.0f, 1.0f);
  const float bright = 0.4f + 0.6f * std::min(1.0f, t / 0.12f);
  // Vibrato as a phase wobble: 0.4 % of the pitch at 5.5 Hz, growing in after the attack.
  constexpr float kVibrato = 5.5f;
  const float wobble =
      0.004f * f / kVibrato * std::min(1.0f, t / 0.3f) * std::sin(kTwoPi * kVibrato * t);
  float v = 0;
  for (int k = 1; k <= 8; ++k) {
    const float kf = static_cast<float>(k);
    v += std::pow(bright, kf - 1) / kf * std::sin(kf * (kTwoPi * f * t + wobble));
  }
  return v * swell;
}

}  // namespace

Samples kilit(int rate) {
  // A low struck chord under a short rising shimmer: the answer is in, and it is final.
  constexpr float kLength = 0.9f;
  std::vector<float> signal(length(kLength, rate));
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = seconds_at(i, rate);
    const float body = note(t, 110, 0.35f, {1.0f, 0.5f, 0.3f}) + note(t, 165, 0.3f, {0.6f, 0.3f});
    const float rise = 0.25f * std::sin(kTwoPi * (660 + 300 * t) * t) * fade(t, 0.35f, 0.02f, 0.2f);
    signal[i] = (body + rise) * fade(t, kLength, 0.0f, 0.25f);
  }
  return finish(std::move(signal));
}

Samples ahh(int rate) {
  constexpr float kLength = 1.3f;
  constexpr int kBlock = 32;  // the vowel's harmonic weights follow the pitch block by block
  const float dt = 1.0f / static_cast<float>(rate);
  const float top = std::min(4000.0f, 0.45f * static_cast<float>(rate));
  std::vector<float> signal(length(kLength, rate));
  std::vector<float> weights;
  float phase = 0;
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = static_cast<float>(i) * dt;
    const float vibrato = 1 + 0.015f * std::sin(kTwoPi * 5 * t);
    const float f0 = 210 * std::exp2(-t / kLength) * vibrato;
    if (i % kBlock == 0) {
      weights.clear();
      for (int k = 1; static_cast<float>(k) * f0 < top; ++k) {
        weights.push_back(vowel_weight(static_cast<float>(k) * f0) / static_cast<float>(k));
      }
    }
    phase = std::fmod(phase + kTwoPi * f0 * dt, kTwoPi);
    // Harmonics by rotation: one sin/cos per sample instead of one per harmonic.
    const float c = std::cos(phase), sn = std::sin(phase);
    float re = c, im = sn, v = 0;
    for (float w : weights) {
      v += im * w;
      const float next = re * c - im * sn;
      im = re * sn + im * c;
      re = next;
    }
    signal[i] = v * fade(t, kLength, 0.06f, 0.4f);
  }
  return finish(std::move(signal));
}

float applause_length(int level) {
  // 1.6 s for the first rung up to an 8 s ovation for the million.
  const int rung = std::clamp(level, 1, 12);
  return 1.6f + 6.4f * static_cast<float>(rung - 1) / 11.0f;
}

Samples alkis(int level, int rate) {
  const float kLength = applause_length(level);
  const float grow = static_cast<float>(std::clamp(level, 1, 12) - 1) / 11.0f;
  const float fs = static_cast<float>(rate);
  std::vector<float> signal(length(kLength, rate));
  Noise noise;
  // Claps at random moments, each a burst of noise that dies in ~10 ms; a bigger crowd claps
  // more often.
  const float claps_per_second = 45 + 75 * grow;
  const std::size_t clap_length = length(0.06f, rate);
  for (float t = 0; t < kLength;) {
    t += -std::log(0.5f * (noise.next() + 1.0f) * 0.999f + 0.001f) / claps_per_second;
    const std::size_t start = length(t, rate);
    const float loudness = 0.6f + 0.4f * noise.next();
    const float decay = 0.008f + 0.004f * noise.next();
    for (std::size_t j = 0; j < clap_length && start + j < signal.size(); ++j) {
      const float age = static_cast<float>(j) / fs;
      signal[start + j] += loudness * std::exp(-age / decay) * noise.next();
    }
  }
  BandPass body(1400, 0.8f, rate);
  BandPass cheer(700, 2.0f, rate);  // the crowd's voices, heard from the middle rungs up
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = static_cast<float>(i) / fs;
    const float hiss = 0.12f * noise.next();  // the crowd between the claps
    const float voices = grow * 0.6f * cheer(noise.next()) * (1 + 0.3f * std::sin(kTwoPi * 3 * t));
    signal[i] = (body(signal[i] + hiss) + voices) * fade(t, kLength, 0.25f, 0.3f * kLength);
  }
  return finish(std::move(signal));
}

Samples sure_doldu(int rate) {
  // A buzzer: a rough low square-ish tone in two blasts, the second one falling.
  return render(1.2f, rate, [](float t) {
    const bool second = t >= 0.5f;
    const float local = second ? t - 0.5f : t;
    const float blast = second ? 0.7f : 0.42f;
    if (local >= blast) return 0.0f;
    const float f = second ? 150 * std::exp2(-local / 1.4f) : 150;
    float v = 0;
    for (int k = 1; k <= 9; k += 2) {
      const float kf = static_cast<float>(k);
      v += std::sin(kTwoPi * f * kf * local) / kf;
    }
    return v * fade(local, blast, 0.01f, second ? 0.25f : 0.03f);
  });
}

Samples tik(int rate) {
  // A wood-block tick: a high knock that dies within a tenth of a second.
  constexpr float kLength = 0.15f;
  return render(kLength, rate, [](float t) {
    return note(t, 1800, 0.03f, {1.0f, 0.0f, 0.3f}) * fade(t, kLength, 0.0f, 0.05f);
  });
}

Samples yari(int rate) {
  // Two swishes, one for each option that goes: a falling tone inside a breath of noise.
  constexpr float kLength = 0.9f, kSwish = 0.4f;
  std::vector<float> signal(length(kLength, rate));
  Noise noise;
  BandPass air(2500, 0.7f, rate);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = seconds_at(i, rate);
    const float local = t < kSwish ? t : t - kSwish;
    if (local >= kSwish) continue;
    const float sweep = std::sin(kTwoPi * (1400 - 1500 * local) * local);
    signal[i] = (0.6f * sweep + air(noise.next())) * fade(local, kSwish, 0.03f, 0.25f);
  }
  return finish(std::move(signal));
}

Samples seyirci(int rate) {
  // A crowd murmuring: voices that talk in syllables, each with its own pitch and vowel
  // colour, over the breath of the hall.
  constexpr float kLength = 3.0f;
  struct Voice {
    float pitch, first, second, syllables, phase;
  };
  constexpr std::array<Voice, 8> kVoices{{{110, 650, 1100, 3.1f, 0.0f},
                                          {135, 550, 1700, 4.3f, 1.3f},
                                          {160, 750, 1250, 3.7f, 2.2f},
                                          {190, 450, 1900, 4.9f, 0.7f},
                                          {210, 700, 1150, 3.4f, 3.1f},
                                          {240, 500, 1500, 4.1f, 1.9f},
                                          {125, 600, 1000, 4.6f, 2.7f},
                                          {175, 800, 1400, 3.9f, 0.4f}}};
  std::vector<float> signal(length(kLength, rate));
  Noise noise;
  std::vector<std::array<BandPass, 2>> formants;
  for (const auto& v : kVoices) {
    formants.push_back({BandPass(v.first, 4.0f, rate), BandPass(v.second, 5.0f, rate)});
  }
  std::vector<float> phases(kVoices.size(), 0.0f);
  BandPass hall(500, 0.8f, rate);
  const float dt = 1.0f / static_cast<float>(rate);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = seconds_at(i, rate);
    float v = 0.15f * hall(noise.next());
    for (std::size_t k = 0; k < kVoices.size(); ++k) {
      const Voice& voice = kVoices[k];
      // Speech rises and falls in pitch; a sawtooth gives the vocal cords' buzz.
      const float f0 = voice.pitch * (1 + 0.08f * std::sin(kTwoPi * 0.7f * t + voice.phase));
      phases[k] = std::fmod(phases[k] + f0 * dt, 1.0f);
      const float buzz = 2 * phases[k] - 1;
      const float syllable = std::max(0.0f, std::sin(kTwoPi * voice.syllables * t + voice.phase));
      v += (formants[k][0](buzz) + 0.5f * formants[k][1](buzz)) * syllable * syllable;
    }
    signal[i] = v * fade(t, kLength, 0.4f, 0.8f);
  }
  return finish(std::move(signal));
}

Samples telefon(int rate) {
  constexpr float kLength = 3.2f;
  constexpr float kRamp = 0.005f;  // soft burst edges: no clicks
  struct Burst {
    float from, to;
  };
  constexpr std::array<Burst, 4> kBursts{{{0.0f, 0.4f}, {0.6f, 1.0f}, {2.0f, 2.4f}, {2.6f, 3.0f}}};
  return render(kLength, rate, [&](float t) {
    float gain = 0;
    for (const auto& b : kBursts) {
      if (t >= b.from && t < b.to) gain = fade(t - b.from, b.to - b.from, kRamp, kRamp);
    }
    if (gain == 0) return 0.0f;
    const float a = std::sin(kTwoPi * 400 * t), b = std::sin(kTwoPi * 450 * t);
    return gain * (a + b + 0.2f * std::sin(kTwoPi * 1200 * t));
  });
}

Samples garanti(int rate) {
  // A rising three-bell chime: the money is safe.
  constexpr float kLength = 1.6f;
  constexpr std::array<float, 3> kNotes{784, 988, 1175};  // G5 B5 D6
  return render(kLength, rate, [&](float t) {
    float v = 0;
    for (std::size_t k = 0; k < kNotes.size(); ++k) {
      v +=
          note(t - 0.14f * static_cast<float>(k), kNotes[k], 0.5f, {1.0f, 0.0f, 0.25f, 0.0f, 0.1f});
    }
    return v * fade(t, kLength, 0.0f, 0.4f);
  });
}

Samples cekil(int rate) {
  // Two soft falling notes that settle on the home note: the player has stopped, not lost.
  constexpr float kLength = 1.5f;
  return render(kLength, rate, [](float t) {
    const float v = note(t, 523, 0.4f, {1.0f, 0.3f}) + note(t - 0.3f, 392, 0.5f, {1.0f, 0.3f}) +
                    0.6f * note(t - 0.3f, 262, 0.6f, {1.0f, 0.2f});
    return v * fade(t, kLength, 0.0f, 0.4f);
  });
}

Samples zafer(int rate) {
  // A fanfare: a rising call of four brass notes, then the full chord held over a drum roll.
  constexpr float kLength = 3.6f;
  struct Blow {
    float at, length, f;
  };
  constexpr std::array<Blow, 8> kBlows{{{0.0f, 0.18f, 392},
                                        {0.2f, 0.18f, 523},
                                        {0.4f, 0.18f, 659},
                                        {0.6f, 0.5f, 784},
                                        {1.15f, 2.3f, 523},
                                        {1.15f, 2.3f, 659},
                                        {1.15f, 2.3f, 784},
                                        {1.15f, 2.3f, 1047}}};
  std::vector<float> signal(length(kLength, rate));
  Noise noise;
  BandPass drum(180, 1.2f, rate);
  for (std::size_t i = 0; i < signal.size(); ++i) {
    const float t = seconds_at(i, rate);
    float v = 0;
    for (const auto& b : kBlows) v += brass(t - b.at, b.f, b.length);
    const float roll = 0.8f * std::clamp((t - 1.1f) / 0.08f, 0.0f, 1.0f) *
                       (0.6f + 0.4f * std::sin(kTwoPi * 14 * t));
    v += roll * drum(noise.next()) * 4;
    signal[i] = v * fade(t, kLength, 0.0f, 0.6f);
  }
  return finish(std::move(signal));
}

std::shared_ptr<const host::SoundBank> sound_bank() {
  static const auto bank = [] {
    auto made = std::make_shared<host::SoundBank>();
    made->rate = kRate;
    auto add = [&](std::string name, Samples (*make)(int), int priority) {
      made->clips.push_back({std::move(name), [make] { return make(kRate); }, priority});
    };
    add("kilit", kilit, 0);
    for (int level = 1; level <= 12; ++level) {
      made->clips.push_back({"alkis" + std::to_string(level),
                             [level] { return alkis(level, kRate); }, level == 1 ? 0 : 1});
    }
    add("ahh", ahh, 0);
    add("sure_doldu", sure_doldu, 0);
    // A wrong answer and a time-out are felt too, on a phone that can buzz.
    for (auto& clip : made->clips) {
      if (clip.name == "ahh" || clip.name == "sure_doldu") clip.vibrate_ms = 200;
    }
    add("tik", tik, 0);
    add("yari", yari, 1);
    add("seyirci", seyirci, 1);
    add("telefon", telefon, 1);
    add("garanti", garanti, 1);
    add("cekil", cekil, 1);
    add("zafer", zafer, 1);
    return made;
  }();
  return bank;
}

}  // namespace scenes::synth
