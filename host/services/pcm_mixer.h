#pragma once
// Mixes the game's mono clips into one 16-bit stream: a few voices at once, each with its own
// volume, summed and held to full scale. No locking: the front-end that calls mix() from its
// audio thread guards the other calls itself.

#include <cstddef>
#include <cstdint>
#include <memory>
#include <span>
#include <vector>

namespace host {

class PcmMixer {
 public:
  using Samples = std::vector<std::int16_t>;

  explicit PcmMixer(std::size_t voices) : voices_(voices) {}

  // False when every voice is busy: the clip goes unheard rather than cutting another short.
  bool play(std::shared_ptr<const Samples> clip, float volume);
  void stop(const Samples& clip);                       // every copy of it
  void fade(const Samples& clip, std::size_t samples);  // every copy, down to silence over these
  void stop_all();

  // Fills `out`, silence where nothing plays; voices that reach their end are freed.
  void mix(std::span<std::int16_t> out);

  std::size_t playing() const;       // voices sounding
  std::size_t samples_left() const;  // of the clip that ends last

 private:
  struct Voice {
    std::shared_ptr<const Samples> clip;  // empty: free
    std::size_t at = 0;
    std::int32_t gain = 0;                       // of kUnity
    std::size_t fade_left = 0, fade_length = 0;  // fading out when fade_length > 0
  };
  std::vector<Voice> voices_;
};

}  // namespace host
