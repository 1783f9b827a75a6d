/*
 * Checks the engine's life cycle on two small scenes: creation order, scene loads, routines,
 * delayed calls, taps, logged exceptions and references to destroyed components. The components
 * write their events to one global trace, which the fixture empties before its driver loads the
 * first scene. Taps and ordinary scene loads are requests that take effect within a stepped frame,
 * so a test makes the request, steps and then looks. Further tests walk the shown objects of a
 * nested scene and cover refused uses of the engine and of coroutines.
 */
#include "host/core/engine.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/core/routine.h"
#include "host/widgets/button.h"
#include "tests/support/test_driver.h"

namespace {

using host::Component;
using host::Coroutine;
using host::Wait;

std::vector<std::string> g_trace;

// Records its life cycle; `setting` stands for a stored setting the scene data fills.
class Tracer : public Component {
 public:
  std::string setting = "default";
  int counter = 0;
  // Records no setting, because the scene code assigns it only after add has returned; at this
  // point it still reads "default".
  Tracer() { g_trace.push_back("construct"); }
  void awake() override { g_trace.push_back("awake " + setting); }
  void start() override { g_trace.push_back("start " + setting); }
  void layout() override { g_trace.push_back("layout " + setting); }
  void update() override { ++counter; }
};

class Worker : public Component {
 public:
  int steps = 0;
  int pings = 0;

  // An exposed operation can be called by name and bound to a tap. A private one is refused by
  // call, but call_any and invoke still reach it.
  Worker() {
    expose("load_second", [this] {
      engine().load_scene("Second");
      g_trace.push_back("after the load request");  // the rest of the handler still runs
    });
    expose("fail", [] { throw std::runtime_error("boom"); });
    expose("load_now", [this] { engine().load_scene_now("Second"); });
    expose_private("ping", [this] { ++pings; });
  }

  // The value of steps tells where the routine stands: 1 while it waits, 2 once the wait is over.
  Coroutine count_with_waits(float wait) {
    ++steps;
    co_await Wait{wait};
    ++steps;
  }
};

// A carries a plain tracer, while B also has the worker that both buttons are bound to. Keeper is
// marked to outlive a load, so it can be told apart from the objects that go with their scene.
void first_scene(host::Scene& scene) {
  auto& a = scene.add_object("A");
  a.add<Tracer>().setting = "one";
  auto& b = scene.add_object("B");
  b.add<Tracer>().setting = "two";
  b.add<Worker>();
  auto& keeper = scene.add_object("Keeper");
  keeper.dont_destroy_on_load();
  auto& button = scene.add_widget("Button", {0, 0, 100, 50});
  auto& tap = button.add<host::Button>();
  tap.bind(b.get<Worker>(), "load_second");
  auto& failing = scene.add_widget("Failing", {0, 100, 100, 50});
  failing.add<host::Button>().bind(b.get<Worker>(), "fail");
}

void second_scene(host::Scene& scene) {
  scene.add_object("C").add<Tracer>().setting = "three";
}

void register_scenes(host::SceneRegistry& registry) {
  registry.add("First", first_scene);
  registry.add("Second", second_scene);
}

class EngineTest : public ::testing::Test {
 protected:
  // Members are built in the order they are declared, so this has to stay above driver; below it,
  // the clearing would wipe the events of the first scene. The comma expression only gives the
  // bool a value.
  bool trace_cleared_ = (g_trace.clear(), true);  // before the driver loads the scene
  Worker& worker() { return *driver.object("B").get<Worker>(); }
  support::TestDriver driver{register_scenes};
};

// Each phase finishes for all components before the next one begins, in the order they were added.
// Reading "awake one" and not "awake default" shows that the setting was in place by then.
TEST_F(EngineTest, SettingsArriveBeforeAnyCreationStepAndStartsFollowAllCreationSteps) {
  EXPECT_EQ(g_trace,
            (std::vector<std::string>{"construct", "construct", "awake one", "awake two",
                                      "start one", "start two", "layout one", "layout two"}));
  driver.run(3);
  EXPECT_EQ(g_trace.back(), "layout two");  // laid out at the start only, not every frame
}

TEST_F(EngineTest, SceneLoadWaitsForTheEndOfTheFrame) {
  auto& w = worker();
  // The wait of 10 seconds is far longer than the test runs, so the routine can only disappear
  // because its scene does.
  w.start_routine(std::make_unique<Coroutine>(w.count_with_waits(10)));
  ASSERT_EQ(driver.engine().routine_count(), 1u);
  host::Ref<Tracer> old_tracer = driver.object("A").get<Tracer>();

  driver.tap("Button");
  driver.step();
  EXPECT_EQ(g_trace.back(), "layout three");
  // The new scene writes four events: construct, awake, start and layout. Its first is therefore
  // fourth from the end, and the one before that is the last event of the old scene.
  EXPECT_EQ(g_trace.end()[-4], "construct");
  EXPECT_EQ(g_trace.end()[-5], "after the load request");  // the handler ran to its end first

  // The next frame runs in the new scene, built afresh; the keeper survived; the routine is gone.
  EXPECT_EQ(driver.get<Tracer>("C").counter, 0);
  driver.step();
  EXPECT_FALSE(old_tracer);
  EXPECT_EQ(driver.find("A"), nullptr);
  EXPECT_EQ(driver.get<Tracer>("C").setting, "three");
  EXPECT_EQ(driver.get<Tracer>("C").counter, 1);
  EXPECT_NE(driver.find("Keeper"), nullptr);
  EXPECT_EQ(driver.engine().routine_count(), 0u);
  // The first scene counts as a load too.
  EXPECT_EQ(driver.engine().scene_loads(), 2);
}

TEST_F(EngineTest, SlowedClockStretchesRoutineWaitsAndSurvivesLoads) {
  auto& w = worker();
  driver.engine().clock().set_time_scale(0.01f);
  // A wait of 0.03 at a factor of 0.01 takes 3 real seconds, or 180 frames. The tolerance of 0.05
  // seconds allows for three frames.
  w.start_routine(std::make_unique<Coroutine>(w.count_with_waits(0.03f)));
  EXPECT_EQ(w.steps, 1);  // advanced at once when started

  int frames = 0;
  // The limit of 1000 frames ends the loop if the routine never resumes, and the check after it
  // then fails.
  while (w.steps == 1 && frames < 1000) {
    driver.step(1.0f / 60);
    ++frames;
  }
  EXPECT_NEAR(frames / 60.0, 3.0, 0.05);

  // The factor belongs to the engine's clock and not to a scene, so a load must not reset it.
  driver.engine().load_scene("Second");
  driver.step();
  EXPECT_FLOAT_EQ(driver.engine().clock().time_scale(), 0.01f);
}

TEST_F(EngineTest, DelayedCallRunsOnceAfterItsScaledDelay) {
  auto& w = worker();
  w.invoke("ping", 0.5f);
  // The checks bracket the delay: no call after 0.45 seconds, one by 0.55, and still one two
  // seconds later, so it does not repeat.
  driver.run_for(0.45f);
  EXPECT_EQ(w.pings, 0);
  driver.run_for(0.1f);
  EXPECT_EQ(w.pings, 1);
  driver.run_for(2);
  EXPECT_EQ(w.pings, 1);
}

// The load destroys the worker while its call is still waiting. The call has to be dropped with it
// and not tried later, so the log stays free of errors as well.
TEST_F(EngineTest, DelayedCallOfADestroyedComponentNeverRuns) {
  worker().invoke("ping", 0.5f);
  driver.engine().load_scene("Second");
  driver.step();
  EXPECT_EQ(driver.engine().pending_invoke_count(), 0u);
  driver.run_for(1);
  EXPECT_EQ(driver.log().error_count(), 0u);
}

TEST_F(EngineTest, AnImmediateLoadFromInsideAFrameIsRefused) {
  // It would destroy the scene under the handler that asked for it.
  driver.get<host::Button>("Failing").on_tap = {{driver.object("B").get<Worker>(), "load_now"}};
  driver.tap("Failing");
  driver.step();
  EXPECT_EQ(driver.log().error_count(), 1u);
  EXPECT_NE(driver.log().lines().back().text.find("NotSupported"), std::string::npos);
  EXPECT_NE(driver.find("A"), nullptr);
  driver.step();
  // Still 1 after a further frame, so the load was refused and not merely put off.
  EXPECT_EQ(driver.engine().scene_loads(), 1);
}

TEST_F(EngineTest, PrivateOperationsCannotBeBoundToTaps) {
  EXPECT_THROW(worker().call("ping"), host::NotSupported);
  EXPECT_NO_THROW(worker().call_any("ping"));
  // Exactly one ping: the refused call did not run the operation.
  EXPECT_EQ(worker().pings, 1);
}

TEST_F(EngineTest, ExceptionInATapIsLoggedAndTheGameGoesOn) {
  auto& tracer = driver.get<Tracer>("A");
  driver.tap("Failing");
  driver.step();
  ASSERT_EQ(driver.log().error_count(), 1u);
  const std::string& line = driver.log().lines().back().text;
  // The log line has to carry both the exception's text and the name of the operation that threw
  // it.
  EXPECT_NE(line.find("boom"), std::string::npos) << line;
  EXPECT_NE(line.find("fail"), std::string::npos) << line;
  // The counter must grow by exactly one in the next frame, so updates go on as usual after the
  // exception.
  int before = tracer.counter;
  driver.step();
  EXPECT_EQ(tracer.counter, before + 1);
}

TEST_F(EngineTest, ReferenceToADestroyedComponentIsUnsetAndThrows) {
  host::Ref<Tracer> ref = driver.object("A").get<Tracer>();
  ASSERT_TRUE(ref);
  driver.engine().load_scene("Second");
  driver.step();
  EXPECT_FALSE(ref);
  EXPECT_THROW(ref->counter++, host::MissingReference);
  // A reference that was never set behaves like one whose target is gone: using it throws.
  EXPECT_THROW(host::Ref<Tracer>()->counter++, host::MissingReference);
}

TEST_F(EngineTest, HiddenOrDisabledButtonsIgnoreTaps) {
  auto& button = driver.get<host::Button>("Button");
  button.interactable = false;
  // With the button disabled, the tap by name is already turned down. The hidden button below is
  // handed straight to the engine, which must ignore the tap by itself.
  EXPECT_FALSE(driver.tap("Button"));
  driver.step();
  button.interactable = true;
  driver.object("Button").set_active(false);
  driver.engine().tap(host::ref_to(button));
  driver.step();
  driver.step();
  EXPECT_EQ(std::count(g_trace.begin(), g_trace.end(), "after the load request"), 0);
  EXPECT_EQ(driver.engine().scene_loads(), 1);
}

// Shown: Kept (a survivor, from the first load), then Root { A { A1 }, B }, Last { C }.
// Hidden: Hid under Root, with its child H1, and the root Gone.
void walk_scene(host::Scene& scene) {
  auto& root = scene.add_object("Root");
  scene.add_object(scene.add_object(root, "A"), "A1");
  auto& hid = scene.add_object(root, "Hid");
  scene.add_object(hid, "H1");
  // Only Hid is switched off. H1 stays active itself and is hidden through its parent alone.
  hid.set_active(false);
  scene.add_object(root, "B");
  scene.add_object("Gone").set_active(false);
  scene.add_object(scene.add_object("Last"), "C");
}

TEST(ShownWalkTest, VisitsShownObjectsSurvivorsFirstParentsBeforeChildren) {
  support::TestDriver driver([](host::SceneRegistry& r) {
    r.add("Keep", [](host::Scene& s) { s.add_object("Kept").dont_destroy_on_load(); });
    r.add("Walk", walk_scene);
  });
  // An immediate load is allowed here because no frame is running. Kept comes from the scene
  // loaded before and outlives it.
  driver.engine().load_scene_now("Walk");
  using host::Walk;
  struct Case {
    const char* name;
    const char* at;  // where the visitor answers `answer`; Into everywhere else
    Walk answer;
    std::vector<std::string> visited;
  };
  // Past leaves out the children of an object but not its siblings: past A drops A1 and still
  // visits B. Stop ends the whole walk, so Last and C are missing too. The visitor notes the name
  // before it answers, so the object where it turns away is still listed.
  const Case cases[] = {
      {"into everything", "", Walk::Into, {"Kept", "Root", "A", "A1", "B", "Last", "C"}},
      {"past A", "A", Walk::Past, {"Kept", "Root", "A", "B", "Last", "C"}},
      {"past a root", "Root", Walk::Past, {"Kept", "Root", "Last", "C"}},
      {"stop at B", "B", Walk::Stop, {"Kept", "Root", "A", "A1", "B"}},
  };
  for (const Case& c : cases) {
    std::vector<std::string> visited;
    driver.engine().for_each_shown([&](host::Object& o) {
      visited.push_back(o.name());
      return o.name() == c.at ? c.answer : Walk::Into;
    });
    EXPECT_EQ(visited, c.visited) << c.name;
  }
  // From one object down: its shown subtree, and nothing under a hidden one.
  for (const auto& [top, shown] :
       {std::pair<const char*, std::vector<std::string>>{"Root", {"Root", "A", "A1", "B"}},
        {"Hid", {}}}) {
    std::vector<std::string> visited;
    // Hid can only be fetched with find_any, since find returns shown objects only. Starting the
    // walk at a hidden object visits nothing, not even that object.
    host::for_each_shown_in(*driver.find_any(top),
                            [&](host::Object& o) { visited.push_back(o.name()); });
    EXPECT_EQ(visited, shown) << top;
  }
  EXPECT_EQ(driver.find("H1"), nullptr);  // a shown child of a hidden parent is not shown
  EXPECT_EQ(driver.find("C")->name(), "C");
}

// The child is added while its parent is being visited. An object's children are looked up after
// the visitor returns, so Late comes right after B and before Last.
TEST(ShownWalkTest, ReachesAChildAddedDuringTheWalk) {
  support::TestDriver driver([](host::SceneRegistry& r) { r.add("Walk", walk_scene); });
  std::vector<std::string> visited;
  driver.engine().for_each_shown([&](host::Object& o) {
    visited.push_back(o.name());
    if (o.name() == "B") o.add_child("Late", false);
  });
  EXPECT_EQ(visited, (std::vector<std::string>{"Root", "A", "A1", "B", "Late", "Last", "C"}));
}

TEST(EngineServicesTest, AnEngineOrDriverWithoutAnAdvertNetworkIsRefused) {
  // Both constructors throw, so neither object ever comes to exist without an advert network.
  EXPECT_THROW(host::Engine{nullptr}, host::MissingReference);
  EXPECT_THROW(host::headless::Driver(nullptr, register_scenes), host::MissingReference);
}

TEST(RoutineTest, CoroutineCannotBeReset) {
  struct Host : Component {
    Coroutine run() { co_await Wait{1}; }
  } host_component;
  // The coroutine is never handed to an engine; reset has to refuse by itself, so running the body
  // again takes a new call of run.
  Coroutine c = host_component.run();
  EXPECT_THROW(c.reset(), host::NotSupported);
}

}  // namespace
