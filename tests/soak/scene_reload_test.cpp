// A thousand loads of the quiz scene, each followed by a frame: nothing may leak (LeakSanitizer,
// in the sanitized build) and resident memory must stay flat (the optimised build, on Linux).

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>

#include "host/core/engine.h"
#include "scenes/scenes.h"
#include "tests/support/forgetful_ads.h"

#ifdef __linux__
#include <unistd.h>
#endif

#if defined(__SANITIZE_ADDRESS__)
#define YARISMA_ASAN 1
#elif defined(__has_feature)
#if __has_feature(address_sanitizer)
#define YARISMA_ASAN 1
#endif
#endif
#ifdef YARISMA_ASAN
#include <sanitizer/lsan_interface.h>
#endif

namespace {

// Resident set in bytes, from /proc/self/statm; -1 where there is none.
long resident_bytes() {
#ifndef __linux__
  return -1;
#else
  std::FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  long pages_total = 0, pages_resident = 0;
  const int read = std::fscanf(statm, "%ld %ld", &pages_total, &pages_resident);
  std::fclose(statm);
  return read == 2 ? pages_resident * sysconf(_SC_PAGESIZE) : -1;
#endif
}

class SceneReload : public ::testing::Test {
 protected:
  static constexpr int kLoads = 1000;
  static constexpr int kSettle = 10;  // loads before the baseline: the heap has its shape by then

  void SetUp() override {
    scenes::register_game_scenes(engine.scenes());
    engine.random().seed(5);
    engine.locale().set_culture("tr_TR");
  }

  // Returns the resident memory after the first kSettle loads.
  long load_many() {
    long settled = -1;
    for (int i = 1; i <= kLoads; ++i) {
      engine.load_scene(scenes::kQuizScene);
      engine.step(1.0f / 60);
      if (i == kSettle) settled = resident_bytes();
    }
    return settled;
  }

  // An ad network that keeps nothing, so that what could grow is the game's and the engine's.
  host::Engine engine{std::make_unique<support::ForgetfulAds>()};
};

TEST_F(SceneReload, AThousandLoadsLeakNothing) {
#ifndef YARISMA_ASAN
  GTEST_SKIP() << "LeakSanitizer runs in the sanitized build";
#else
  load_many();
  EXPECT_EQ(engine.scene_loads(), kLoads);
  EXPECT_EQ(engine.log().error_count(), 0u);
  EXPECT_EQ(__lsan_do_recoverable_leak_check(), 0);
#endif
}

TEST_F(SceneReload, AThousandLoadsKeepResidentMemoryFlat) {
#if defined(YARISMA_ASAN) || !defined(__linux__)
  GTEST_SKIP() << "needs /proc and an allocator that returns memory (ASan quarantines it)";
#else
  const long settled = load_many();
  const long after = resident_bytes();
  ASSERT_GT(settled, 0);
  EXPECT_EQ(engine.log().error_count(), 0u);
  EXPECT_LE(after - settled, 1L << 20) << "after " << kSettle << " loads: " << settled
                                       << " bytes; after " << kLoads << ": " << after;
  RecordProperty("resident_growth_bytes", std::to_string(after - settled));
#endif
}

}  // namespace
