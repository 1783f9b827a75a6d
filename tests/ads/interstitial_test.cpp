/*
 * Checks which of two interstitial placements in one scene the shared instance stands for. Both
 * tests start from the same two-object scene: one compares each placement's own advert with the
 * shared one, the other loads the scene again and expects the shared reference to move to the new
 * first placement.
 */
#include <gtest/gtest.h>

#include "ads/InterstitialReklam.h"
#include "tests/support/test_driver.h"

namespace {

// Two placements in one scene, in this order; each with a unit id of its own.
support::TestDriver two_placements() {
  return support::TestDriver([](host::SceneRegistry& r) {
    r.add("S", [](host::Scene& s) {
      for (const char* name : {"Birinci", "Ikinci"}) {
        s.add_object(name).add<InterstitialReklam>().androidInterstitialReklamID =
            std::string(name) + "-id";
      }
    });
  });
}

TEST(InterstitialReklamTest, TheSecondPlacementLoadsItsOwnAdvertButLeavesTheSharedOne) {
  auto driver = two_placements();
  auto& first = driver.get<InterstitialReklam>("Birinci");
  auto& second = driver.get<InterstitialReklam>("Ikinci");
  EXPECT_EQ(InterstitialReklam::Instance.get_if(), &first);
  // Stops the test here if either advert is null, since the lines below dereference both.
  ASSERT_TRUE(first.interstitial && second.interstitial);
  EXPECT_EQ(first.interstitial->unit_id(), "Birinci-id");
  EXPECT_EQ(second.interstitial->unit_id(), "Ikinci-id");
  EXPECT_EQ(driver.ads().calls.load_interstitial, 2);

  // The jokers' call shows the first placement's advert, never the second's.
  driver.ads().arrive_all();
  InterstitialReklam::Instance->GameOver();
  EXPECT_EQ(driver.ads().shown_interstitial(), first.interstitial);
}

TEST(InterstitialReklamTest, AfterALoadTheNewScenesFirstPlacementIsShared) {
  auto driver = two_placements();
  // A copy of the shared reference, taken before the load, so that it can still be tested once its
  // placement is gone.
  const auto old = InterstitialReklam::Instance;
  driver.engine().load_scene("S");
  driver.step();
  EXPECT_FALSE(old) << "the old placement went with its scene";
  EXPECT_EQ(InterstitialReklam::Instance.get_if(), &driver.get<InterstitialReklam>("Birinci"));
  EXPECT_EQ(driver.log().error_count(), 0u);
}

}  // namespace
