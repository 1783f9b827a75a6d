#pragma once
// The one shared random source. Game code draws in a fixed order, so tests can script the
// source and read back every draw in the order it was taken.

#include <cstdint>
#include <memory>
#include <vector>

namespace host {

class RandomSource {
 public:
  virtual ~RandomSource() = default;
  virtual int next_int(int min, int max) = 0;          // [min, max); min when max <= min
  virtual float next_float(float min, float max) = 0;  // [min, max], both ends reachable
};

// Uniform draws from a seeded 64-bit Mersenne twister.
class SeededSource final : public RandomSource {
 public:
  explicit SeededSource(std::uint64_t seed);
  int next_int(int min, int max) override;
  float next_float(float min, float max) override;

  // Maps a raw draw 0..kFloatSteps onto [min, max]; 0 gives min and kFloatSteps gives max.
  static constexpr std::uint32_t kFloatSteps = 1u << 24;
  static float float_from_step(std::uint32_t step, float min, float max);

 private:
  struct State;
  std::shared_ptr<State> state_;
};

// Hands out scripted values in order; a draw beyond the script falls back to min.
class ScriptedSource final : public RandomSource {
 public:
  ScriptedSource(std::vector<int> ints, std::vector<float> floats);
  int next_int(int min, int max) override;
  float next_float(float min, float max) override;

 private:
  std::vector<int> ints_;
  std::vector<float> floats_;
  std::size_t next_int_ = 0, next_float_ = 0;
};

struct Draw {
  enum class Kind { Int, Float } kind;
  float min, max;  // the requested range
  float value;     // what the draw gave
};

class Random {
 public:
  Random();  // seeded from the clock
  void seed(std::uint64_t seed);
  void install(std::unique_ptr<RandomSource> source);

  int range(int min, int max);        // [min, max)
  float range(float min, float max);  // [min, max]

  void record(bool on) { recording_ = on; }
  const std::vector<Draw>& draws() const { return draws_; }
  void clear_draws() { draws_.clear(); }

 private:
  std::unique_ptr<RandomSource> source_;
  bool recording_ = false;
  std::vector<Draw> draws_;
};

}  // namespace host
