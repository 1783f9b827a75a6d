/*
 * Checks which AnimationController becomes the static Instance, which holders outlive a scene load
 * and which animator a controller ends up with. driver_for builds scene "S" from a list of names,
 * reload loads that scene again, and controllers_named gathers the controllers under one name
 * across the engine, survivors of earlier loads included.
 */
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/test_driver.h"
#include "ui/AnimationController.h"

namespace {

// Holders by name, in creation order. "Other" carries an animator that no holder owns.
support::TestDriver driver_for(std::vector<const char*> holders, bool own_animators = true) {
  // Captured by copy, since the scene is built again on later loads, when the parameters of
  // driver_for are long gone.
  return support::TestDriver([=](host::SceneRegistry& r) {
    r.add("S", [=](host::Scene& s) {
      auto& other = s.add_widget("Other", {0, 0, 10, 10}).add<host::Animator>();
      for (const char* name : holders) {
        auto& o = s.add_widget(name, {0, 0, 10, 10});
        if (own_animators) o.add<host::Animator>();
        // Deliberately the wrong animator, so a test can tell whether the controller replaced it.
        o.add<AnimationController>().animator = host::ref_to(other);
      }
    });
  });
}

std::vector<AnimationController*> controllers_named(host::Engine& engine, const char* name) {
  std::vector<AnimationController*> out;
  engine.for_each_object([&](host::Object& o) {
    if (o.name() == name) out.push_back(o.get<AnimationController>().get_if());
  });
  return out;
}

void reload(support::TestDriver& driver) {
  driver.engine().load_scene("S");
  driver.step();
}

TEST(AnimationControllerTest, LoneHolderIsTheInstanceAgainAfterEachLoad) {
  auto driver = driver_for({"Tek"});
  auto* first = &driver.get<AnimationController>("Tek");
  EXPECT_EQ(AnimationController::Instance.get_if(), first);
  EXPECT_FALSE(driver.object("Tek").survives_loads());

  reload(driver);
  // Looked up afresh because this holder does not survive the load, which leaves the earlier
  // pointer stale.
  auto* second = &driver.get<AnimationController>("Tek");
  EXPECT_EQ(AnimationController::Instance.get_if(), second);
  EXPECT_EQ(controllers_named(driver.engine(), "Tek").size(), 1u);
  EXPECT_EQ(driver.log().error_count(), 0u);
}

TEST(AnimationControllerTest, LaterHolderSurvivesLoadsAndIsNeverTheInstance) {
  auto driver = driver_for({"Birinci", "Ikinci"});
  auto* survivor = &driver.get<AnimationController>("Ikinci");
  // Unlike the raw pointer, the reference can be tested after a load, before the pointer is
  // compared again.
  const auto survivor_ref = host::ref_to(*survivor);
  EXPECT_EQ(AnimationController::Instance.get_if(), &driver.get<AnimationController>("Birinci"));
  EXPECT_FALSE(driver.object("Birinci").survives_loads());
  EXPECT_TRUE(driver.object("Ikinci").survives_loads());

  for (std::size_t loads = 1; loads <= 2; ++loads) {
    reload(driver);
    ASSERT_TRUE(survivor_ref);
    // Each load's own second holder survives too, beside the ones from before.
    const auto seconds = controllers_named(driver.engine(), "Ikinci");
    // Two after the first load, the survivor and the new holder, and three after the second.
    ASSERT_EQ(seconds.size(), loads + 1);
    for (auto* c : seconds) EXPECT_NE(AnimationController::Instance.get_if(), c);
    EXPECT_EQ(seconds.front(), survivor);
    EXPECT_EQ(AnimationController::Instance.get_if(), &driver.get<AnimationController>("Birinci"));
  }
}

TEST(AnimationControllerTest, AnimatorIsTheHoldersOwnWhateverTheSceneDataSaid) {
  for (bool own : {true, false}) {
    SCOPED_TRACE(own ? "own animator" : "no animator");
    auto driver = driver_for({"Birinci", "Ikinci"}, own);
    for (const char* name : {"Birinci", "Ikinci"}) {
      auto& o = driver.object(name);
      // Without an animator of its own, the holder must end up with none; a reference still set to
      // the one on "Other" would fail here.
      EXPECT_EQ(o.get<AnimationController>()->animator.get_if(), o.get<host::Animator>().get_if())
          << name;
    }
  }
}

}  // namespace
