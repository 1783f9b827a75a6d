#include "host/services/random.h"

#include <algorithm>
#include <chrono>
#include <exception>
#include <random>

namespace host {

struct SeededSource::State {
  std::mt19937_64 engine;
};

SeededSource::SeededSource(std::uint64_t seed)
    : state_(std::make_shared<State>(State{std::mt19937_64(seed)})) {}

int SeededSource::next_int(int min, int max) {
  if (max <= min) return min;
  return std::uniform_int_distribution<int>(min, max - 1)(state_->engine);
}

float SeededSource::next_float(float min, float max) {
  // Drawing whole steps, not a real in [0, 1), is what makes max itself reachable.
  const auto step = std::uniform_int_distribution<std::uint32_t>(0, kFloatSteps)(state_->engine);
  return float_from_step(step, min, max);
}

float SeededSource::float_from_step(std::uint32_t step, float min, float max) {
  if (step == 0) return min;
  if (step >= kFloatSteps) return max;
  const float t = static_cast<float>(step) / static_cast<float>(kFloatSteps);  // exact
  const float value = min + (max - min) * t;
  // max - min overflows to infinity for the widest ranges; a reversed range has its ends swapped.
  return std::clamp(value, std::min(min, max), std::max(min, max));
}

ScriptedSource::ScriptedSource(std::vector<int> ints, std::vector<float> floats)
    : ints_(std::move(ints)), floats_(std::move(floats)) {}

int ScriptedSource::next_int(int min, int) {
  return next_int_ < ints_.size() ? ints_[next_int_++] : min;
}

float ScriptedSource::next_float(float min, float) {
  return next_float_ < floats_.size() ? floats_[next_float_++] : min;
}

namespace {

std::uint64_t fresh_seed() {
  const auto ticks =
      static_cast<std::uint64_t>(std::chrono::steady_clock::now().time_since_epoch().count());
  try {
    std::random_device device;
    return ticks ^ (static_cast<std::uint64_t>(device()) << 32 | device());
  } catch (const std::exception&) {
    return ticks;  // no entropy source on this platform; the clock still varies per run
  }
}

}  // namespace

Random::Random() : source_(std::make_unique<SeededSource>(fresh_seed())) {}

void Random::seed(std::uint64_t seed) {
  source_ = std::make_unique<SeededSource>(seed);
}

void Random::install(std::unique_ptr<RandomSource> source) {
  // An empty source would leave nothing to draw from; fall back to a fresh seeded one.
  source_ = source ? std::move(source) : std::make_unique<SeededSource>(fresh_seed());
}

int Random::range(int min, int max) {
  const int value = source_->next_int(min, max);
  if (recording_) {
    draws_.push_back({Draw::Kind::Int, static_cast<float>(min), static_cast<float>(max),
                      static_cast<float>(value)});
  }
  return value;
}

float Random::range(float min, float max) {
  const float value = source_->next_float(min, max);
  if (recording_) draws_.push_back({Draw::Kind::Float, min, max, value});
  return value;
}

}  // namespace host
