// The frame on demand: what marks the picture changed, and when the engine says a frame is due.

#include <gtest/gtest.h>

#include <functional>
#include <limits>
#include <string>
#include <vector>

#include "host/core/routine.h"
#include "host/widgets/animator.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"
#include "tests/support/test_driver.h"

namespace {

class Host : public host::Component {
 public:
  int pings = 0;
  Host() {
    expose("ping", [this] { ++pings; });
  }
  host::Coroutine wait_then_ping(float wait) {
    co_await host::Wait{wait};
    ++pings;
  }
};

void scene(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  root.add<Host>();
  s.add_widget(root, "Caption", {10, 10, 300, 60}).add<host::Label>().set_text("caption");
  auto& bar = s.add_widget(root, "Bar", {10, 100, 300, 20});
  bar.add<host::Image>();
  bar.add<host::Button>().bind(root.get<Host>(), "ping");
  s.add_widget(bar, "Mark", {290, -5, 20, 30});  // reaches past the bar
}

void register_scene(host::SceneRegistry& r) {
  r.add("Frame", scene);
}

class FrameTest : public ::testing::Test {
 protected:
  FrameTest() {
    driver.step();
    driver.engine().picture_drawn();
  }
  host::Engine& engine() { return driver.engine(); }
  Host& host_component() { return driver.get<Host>("Canvas"); }
  support::TestDriver driver{register_scene};
};

TEST(FrameMarks, SettersMarkThePictureOnlyWhenTheyChangeIt) {
  struct Case {
    const char* name;
    std::function<void(support::TestDriver&)> write;
    bool changes;
  };
  const Case cases[] = {
      {"new text", [](auto& d) { d.template get<host::Label>("Caption").set_text("other"); }, true},
      {"same text", [](auto& d) { d.template get<host::Label>("Caption").set_text("caption"); },
       false},
      {"label colour",
       [](auto& d) { d.template get<host::Label>("Caption").set_color(host::colors::red); }, true},
      {"label size", [](auto& d) { d.template get<host::Label>("Caption").set_size(40); }, true},
      {"same size", [](auto& d) { d.template get<host::Label>("Caption").set_size(28); }, false},
      {"bar fill", [](auto& d) { d.template get<host::Image>("Bar").set_fill(0.5f); }, true},
      {"full bar filled again", [](auto& d) { d.template get<host::Image>("Bar").set_fill(1); },
       false},
      {"image shape",
       [](auto& d) { d.template get<host::Image>("Bar").set_shape(host::Shape::Hexagon); }, true},
      {"hidden", [](auto& d) { d.object("Bar").set_active(false); }, true},
      {"moved",
       [](auto& d) {
         d.object("Bar").rect().set_position({20, 100});
       },
       true},
      {"pulsed", [](auto& d) { d.object("Bar").rect().set_scale(1.1f); }, true},
      {"nudged",
       [](auto& d) {
         d.object("Bar").rect().set_offset({0, 3});
       },
       true},
      {"resized",
       [](auto& d) {
         d.object("Bar").rect().set_size({310, 20});
       },
       true},
      {"same place",
       [](auto& d) {
         d.object("Bar").rect().set_position({10, 100});
       },
       false},
      {"a frame with nothing to do", [](auto& d) { d.step(); }, false},
  };
  for (const auto& c : cases) {
    support::TestDriver d(register_scene);
    d.step();
    d.engine().picture_drawn();
    c.write(d);
    EXPECT_EQ(d.engine().picture_changed(), c.changes) << c.name;
  }
}

// A pulse or a nudge redraws where the widget was and is, with what lies on it; the rest of
// the picture stays, and a hidden widget changes nothing.
TEST(FrameMarks, APulseMarksWhereTheWidgetWasAndIs) {
  auto covered = [](const host::Engine& e, host::Rect r) {
    for (const host::Rect& a : e.changed_areas()) {
      if (a.x <= r.x && a.y <= r.y && a.x + a.w >= r.x + r.w && a.y + a.h >= r.y + r.h) return true;
    }
    return false;
  };
  support::TestDriver d(register_scene);
  d.step();
  auto& bar = d.object("Bar");
  auto& mark = d.object("Mark");
  d.engine().picture_drawn();
  bar.rect().set_scale(1.1f);
  EXPECT_FALSE(d.engine().changed_everywhere());
  EXPECT_TRUE(covered(d.engine(), {10, 100, 300, 20})) << "where it was";
  EXPECT_TRUE(covered(d.engine(), bar.rect().world_rect())) << "where it is";
  EXPECT_TRUE(covered(d.engine(), mark.rect().world_rect())) << "what lies on it";
  EXPECT_FALSE(covered(d.engine(), d.object("Caption").rect().world_rect()));

  d.engine().picture_drawn();
  bar.set_active(false);
  d.engine().picture_drawn();
  bar.rect().set_offset({0, 5});
  EXPECT_FALSE(d.engine().picture_changed()) << "hidden";
}

// A banner that comes, changes or goes marks its place where the front-end says it sits, the old
// one's and the new one's; with no place given, the whole picture.
// A scene drawn once, and the advert network beside it.
struct AdvertFrames : ::testing::Test {
  AdvertFrames() {
    d.step();
    engine.picture_drawn();
  }
  support::TestDriver d{register_scene};
  support::FakeAdNetwork& ads = d.ads();
  host::Engine& engine = d.engine();
};

TEST_F(AdvertFrames, ABannerMarksItsOwnPlace) {
  const host::Rect top{480, 0, 320, 50}, wide{320, 0, 640, 60};
  auto place = [](host::AdSize s) {
    return host::Rect{(1280 - static_cast<float>(s.width)) / 2, 0, static_cast<float>(s.width),
                      static_cast<float>(s.height)};
  };
  auto banner = ads.make_banner("unit", host::AdSize::banner(), host::AdPosition::Top);
  ads.load(*banner, ads.build_request());
  ads.arrive_all();
  ASSERT_EQ(ads.visible_banner(), banner);
  EXPECT_TRUE(engine.picture_changed());
  EXPECT_TRUE(engine.changed_everywhere()) << "no place given";

  engine.picture_drawn();
  engine.set_banner_place(place);
  auto other = ads.make_banner("unit", {640, 60}, host::AdPosition::Top);
  ads.load(*other, ads.build_request());
  ads.arrive_all();
  ASSERT_EQ(ads.visible_banner(), other);
  EXPECT_TRUE(engine.picture_changed());
  EXPECT_FALSE(engine.changed_everywhere());
  EXPECT_EQ(engine.changed_areas(), (std::vector<host::Rect>{top, wide})) << "old and new";
  engine.picture_drawn();
  EXPECT_FALSE(engine.picture_changed()) << "the same banner again";

  banner->set_loaded(false);
  other->set_loaded(false);
  EXPECT_TRUE(engine.picture_changed());
  EXPECT_EQ(engine.changed_areas(), (std::vector<host::Rect>{wide})) << "gone";
}

// Adverts come on another thread: one that arrives after the front-end decided what to draw
// and before it said the picture is drawn is not in that picture (one drawn in parts leaves the
// banner's rows out), so the next frame must still count it as new.
TEST_F(AdvertFrames, AnAdvertThatArrivesWhileAPictureIsDrawnIsNewToTheNextOne) {
  auto banner = ads.make_banner("unit", host::AdSize::banner(), host::AdPosition::Top);
  ads.load(*banner, ads.build_request());
  auto ad = ads.make_interstitial("unit");
  ads.load(*ad, ads.build_request());

  EXPECT_FALSE(engine.picture_changed());
  ads.arrive_all();  // while the picture is drawn
  engine.picture_drawn();
  EXPECT_TRUE(engine.picture_changed()) << "the banner is in no picture yet";
  engine.picture_drawn();
  EXPECT_FALSE(engine.picture_changed());

  engine.picture_changed();
  ads.show(*ad);
  engine.picture_drawn();
  EXPECT_TRUE(engine.picture_changed()) << "the interstitial is in no picture yet";
}

TEST_F(FrameTest, ASceneLoadIsAChange) {
  EXPECT_FALSE(engine().picture_changed());
  engine().load_scene("Frame");
  driver.step();
  EXPECT_TRUE(engine().picture_changed());
}

TEST_F(FrameTest, NothingDueWaitsForInput) {
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
  driver.tap("Bar");
  EXPECT_EQ(engine().next_frame_in(), 0);  // the tap is run by the next frame
  driver.step();
  EXPECT_EQ(host_component().pings, 1);
  // One frame more, for what follows the game's state in update; then nothing.
  EXPECT_EQ(engine().next_frame_in(), 0);
  driver.step();
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
}

TEST_F(FrameTest, DelayedWorkIsDueInRealSecondsOfTheScaledClock) {
  engine().clock().set_time_scale(0.5f);
  host_component().invoke("ping", 1.0f);  // scaled: two real seconds
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 2.0f);
  host_component().start_routine(
      std::make_unique<host::Coroutine>(host_component().wait_then_ping(0.25f)));
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 0.5f);
  // A frame that long is enough: the work runs in it; one frame after it, then the next work.
  driver.step(0.5f);
  EXPECT_EQ(host_component().pings, 1);
  EXPECT_EQ(engine().next_frame_in(), 0);
  driver.step(0);
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 1.5f);
  driver.step(1.5f);
  EXPECT_EQ(host_component().pings, 2);
  driver.step(0);
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
  engine().clock().set_time_scale(0);  // a stopped clock: scaled work is never due
  host_component().invoke("ping", 1.0f);
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
}

// A front-end's clock that jumps back or gives garbage must not move game time, either way.
TEST_F(FrameTest, AFrameTimeBelowZeroOrNotANumberIsNoTime) {
  host_component().invoke("ping", 1.0f);
  const double before = engine().clock().time();
  for (const float bad :
       {-0.5f, -1e30f, -std::numeric_limits<float>::infinity(),
        std::numeric_limits<float>::infinity(), std::numeric_limits<float>::quiet_NaN()}) {
    SCOPED_TRACE(bad);
    driver.step(bad);
    EXPECT_EQ(engine().clock().delta_time(), 0.0f);
    EXPECT_EQ(engine().clock().unscaled_delta_time(), 0.0f);
    EXPECT_EQ(engine().clock().time(), before);
  }
  EXPECT_EQ(host_component().pings, 0);
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 1.0f);  // still a second away, no more, no less
  driver.step(0.99f);
  EXPECT_EQ(host_component().pings, 0);
  driver.step(0.02f);
  EXPECT_EQ(host_component().pings, 1);
}

TEST_F(FrameTest, APausedEngineHasNothingDue) {
  host_component().invoke("ping", 0.1f);
  engine().set_paused(true);
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
  engine().set_paused(false);
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 0.1f);
}

TEST_F(FrameTest, ARequestLastsOneFrame) {
  engine().request_frame(0.2f);
  engine().request_frame(0.1f);  // the soonest wins
  EXPECT_FLOAT_EQ(engine().next_frame_in(), 0.1f);
  driver.step();
  EXPECT_EQ(engine().next_frame_in(), host::Engine::kNever);
}

TEST(AnimatorFrames, ADecorativeClipRestsAfterItsCyclesAndAsksForFramesAtItsRate) {
  support::TestDriver d([](host::SceneRegistry& r) {
    r.add("Pulse", [](host::Scene& s) {
      auto& title = s.add_widget("Title", {0, 0, 300, 40});
      auto& animator = title.add<host::Animator>();
      animator.clips = {{"pulse", {{host::TweenProperty::Scale, 1.0f, 1.1f, 2.0f}}}};
      animator.default_clip = "pulse";
      animator.cycles = 2;
      animator.frame_rate = 10;
    });
  });
  d.step(0.05f);
  EXPECT_FLOAT_EQ(d.engine().next_frame_in(), 0.1f);
  d.engine().clock().set_time_scale(0.5f);  // half as fast: half as many frames
  d.step(0.05f);
  EXPECT_FLOAT_EQ(d.engine().next_frame_in(), 0.2f);
  d.engine().clock().set_time_scale(1);
  d.run_for(4.0f, 0.1f);
  EXPECT_EQ(d.engine().next_frame_in(), host::Engine::kNever);
  EXPECT_FLOAT_EQ(d.object("Title").rect().scale(), 1.0f);  // at rest where it started
  d.engine().picture_drawn();
  d.step(1);
  EXPECT_FALSE(d.engine().picture_changed());
}

}  // namespace
