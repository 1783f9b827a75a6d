/*
 * Each voice shares ownership of its clip and keeps a read position, a fixed-point gain and an
 * optional fade countdown. Playing claims the first free voice, mixing advances the busy ones and
 * frees those that finish, and stopping or fading finds voices by the clip's address, not its
 * contents. A voice is free exactly when its clip pointer is empty, so resetting it to a blank
 * Voice also drops its hold on the samples.
 */
#include "host/services/pcm_mixer.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace host {

namespace {
constexpr std::int32_t kUnity = 1 << 15;
}

bool PcmMixer::play(std::shared_ptr<const Samples> clip, float volume) {
  if (!clip || clip->empty()) return true;  // nothing to hear is heard at once
  auto free = std::find_if(voices_.begin(), voices_.end(), [](const Voice& v) { return !v.clip; });
  if (free == voices_.end()) return false;
  // NaN would pass through clamp into lround, so a volume that is not finite plays as silence. 0.5
  // gives a gain of 16384.
  const float v = std::isfinite(volume) ? std::clamp(volume, 0.0f, 1.0f) : 0.0f;
  *free = {std::move(clip), 0, static_cast<std::int32_t>(std::lround(v * kUnity))};
  return true;
}

void PcmMixer::stop(const Samples& clip) {
  for (Voice& v : voices_) {
    if (v.clip.get() == &clip) v = {};
  }
}

void PcmMixer::fade(const Samples& clip, std::size_t samples) {
  for (Voice& v : voices_) {
    if (v.clip.get() != &clip) continue;
    // A fade_length of 0 means no fade, so a zero-length fade has to free the voice here.
    if (samples == 0) {
      v = {};
    } else if (v.fade_length == 0 || samples < v.fade_left) {
      v.fade_left = v.fade_length = samples;
    }
  }
}

void PcmMixer::stop_all() {
  std::fill(voices_.begin(), voices_.end(), Voice{});
}

void PcmMixer::mix(std::span<std::int16_t> out) {
  // In pieces on the stack: the audio thread must not wait on the allocator. 32 bits hold
  // sixteen full-scale voices at unity gain many times over.
  constexpr std::size_t kPiece = 256;
  constexpr std::int32_t lo = std::numeric_limits<std::int16_t>::min();
  constexpr std::int32_t hi = std::numeric_limits<std::int16_t>::max();
  for (std::size_t begin = 0; begin < out.size(); begin += kPiece) {
    const std::size_t length = std::min(kPiece, out.size() - begin);
    std::array<std::int32_t, kPiece> sum{};
    for (Voice& v : voices_) {
      if (!v.clip) continue;
      const Samples& s = *v.clip;
      std::size_t n = std::min(length, s.size() - v.at);
      if (v.fade_length > 0) {
        n = std::min(n, v.fade_left);
        for (std::size_t i = 0; i < n; ++i) {
          // Over a fade of 4 samples the factors are 4/4, 3/4, 2/4 and 1/4. The product needs 64
          // bits because a long fade times a loud sample overflows 32.
          const auto left = static_cast<std::int64_t>(v.fade_left - i);
          sum[i] += static_cast<std::int32_t>(s[v.at + i] * v.gain / kUnity * left /
                                              static_cast<std::int64_t>(v.fade_length));
        }
        v.fade_left -= n;
      } else {
        for (std::size_t i = 0; i < n; ++i) sum[i] += s[v.at + i] * v.gain / kUnity;
      }
      v.at += n;
      // Freeing at the end keeps at below the clip's size, so the subtractions from size() cannot
      // wrap.
      if (v.at == s.size() || (v.fade_length > 0 && v.fade_left == 0)) v = {};
    }
    for (std::size_t i = 0; i < length; ++i) {
      out[begin + i] = static_cast<std::int16_t>(std::clamp(sum[i], lo, hi));
    }
  }
}

std::size_t PcmMixer::playing() const {
  return static_cast<std::size_t>(std::count_if(voices_.begin(), voices_.end(),
                                                [](const Voice& v) { return v.clip != nullptr; }));
}

std::size_t PcmMixer::samples_left() const {
  std::size_t left = 0;
  for (const Voice& v : voices_) {
    if (!v.clip) continue;
    const std::size_t rest = v.clip->size() - v.at;
    left = std::max(left, v.fade_length > 0 ? std::min(rest, v.fade_left) : rest);
  }
  return left;
}

}  // namespace host
