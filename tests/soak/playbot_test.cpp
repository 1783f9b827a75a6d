/*
 * Plays long runs of seeded random games through the playbot and checks both that the game keeps
 * its rules and that the bot would notice if it did not. One shared run of 300 games must end
 * without a failure and must have reached the rare situations its figures count. The second half
 * turns this round: a hook called after each frame plants one fault into a running game, and the
 * run must then fail with the matching message. Everything rests on a seed giving the same games
 * again, which has its own test and lets a reported step be replayed.
 */
#include "tools/playbot/playbot.h"

#include <gtest/gtest.h>

#include <cctype>
#include <functional>
#include <memory>
#include <string>

#include "ads/InterstitialReklam.h"
#include "game/levels.h"
#include "game/yonetici2.h"
#include "host/headless/driver.h"

namespace {

playbot::Options games(std::uint64_t seed, long count) {
  playbot::Options options;
  options.seed = seed;
  options.games = count;
  return options;
}

// One run shared by the tests that read it: a few hundred games are worth playing once.
class PlayBotRun : public ::testing::Test {
 protected:
  static void SetUpTestSuite() {
    // Static, so the suite pays for the run once; the tests only read it and need no order among
    // themselves.
    run_ = std::make_unique<playbot::Result>(playbot::play(games(1, 300)));
  }
  static void TearDownTestSuite() { run_.reset(); }
  static const playbot::Figures& figures() { return run_->figures; }
  static inline std::unique_ptr<playbot::Result> run_;
};

TEST_F(PlayBotRun, HundredsOfGamesKeepEveryRuleAfterEveryFrame) {
  // Fatal, because after a failure the count of games says nothing more.
  ASSERT_FALSE(run_->failure) << playbot::describe(*run_->failure);
  EXPECT_EQ(figures().games, 300);
}

// A soak proves only what it reaches: every ending, the awkward reload moments, the adverts.
TEST_F(PlayBotRun, ReachesEveryEndingAndEveryAwkwardMoment) {
  const auto& f = figures();
  EXPECT_GT(f.wins, 0);
  EXPECT_GT(f.losses, 0);
  EXPECT_GT(f.time_outs, 0);
  EXPECT_GT(f.walk_aways, 0);
  EXPECT_GT(f.abandoned, 0);
  EXPECT_GT(f.quits, 0);
  EXPECT_EQ(f.highest_level, levels::kLast);
  EXPECT_GT(f.reloads_during_check, 0);
  EXPECT_GT(f.reloads_during_phone, 0);
  EXPECT_GT(f.taps_during_check, 0);
  EXPECT_GT(f.late_moves, 0);
  EXPECT_GT(f.cleared_taps, 0);
  EXPECT_GT(f.jokers_during_lock, 0);
  EXPECT_GT(f.jokers_after_end, 0);
  EXPECT_GT(f.adverts_shown, 0);
  EXPECT_GT(f.advert_failures, 0);
  EXPECT_GT(f.blocked_taps, 0);
}

TEST(PlayBot, ASeedPlaysTheSameGamesEveryTime) {
  const auto first = playbot::play(games(9, 20));
  const auto again = playbot::play(games(9, 20));
  EXPECT_EQ(first.figures, again.figures);
  // A different seed must differ, or equal figures above could simply mean the seed is ignored.
  EXPECT_NE(first.figures, playbot::play(games(10, 20)).figures);
}

// Faults planted into a running game, each at the first step from `from` on where it applies.
struct Plant {
  const char* name;
  std::function<bool(host::headless::Driver&)> apply;  // false: not applicable now
  // Part of the failure text expected, so a fault caught by some other rule does not count.
  const char* caught_as;
};

// Null when the object or its component is absent, as may happen between scenes; plants answer
// that with false and are tried again at the next step.
yonetici2* controller(host::headless::Driver& d) {
  host::Object* manager = d.find("Yonetici");
  return manager != nullptr ? manager->get<yonetici2>().get_if() : nullptr;
}

const Plant kPlants[] = {
    {"paid twice",
     [](host::headless::Driver& d) {
       auto* g = controller(d);
       // The range check comes before the table lookup, so row is never asked for a level past the
       // last.
       if (g == nullptr || g->hangi < 2 || g->hangi > levels::kLast) return false;
       g->puan = levels::row(g->hangi).prize;
       return true;
     },
     "winnings do not match the level"},
    {"an error caught by the engine",
     [](host::headless::Driver& d) {
       d.log().error("host::MissingReference: planted");
       return true;
     },
     "planted"},
    {"clock left at another speed",
     [](host::headless::Driver& d) {
       d.engine().clock().set_time_scale(0.5f);
       return true;
     },
     "time-scale factor"},
    {"an object kept through loads",
     [](host::headless::Driver& d) {
       host::Object* title = d.find("Baslik");
       if (title == nullptr) return false;
       title->dont_destroy_on_load();
       return true;
     },
     "objects"},
    {"an interstitial shown twice in one load",
     [](host::headless::Driver& d) {
       auto* placement = InterstitialReklam::Instance.get_if();
       // Waits until no interstitial is on show, so that both of the two below come from this
       // plant.
       if (placement == nullptr || d.ads().shown_interstitial()) return false;
       for (int i = 0; i < 2; ++i) {
         // Marked loaded again on each round, so the second call also has an advert to show.
         placement->interstitial->set_loaded(true);
         placement->GameOver();
       }
       d.ads().close_shown();
       return true;
     },
     "interstitials shown in one scene load"},
    {"a walk-away over a time-out",
     [](host::headless::Driver& d) {
       auto* g = controller(d);
       // rfind with position 0 tests for a prefix: only an ended game whose text starts with this
       // word qualifies.
       if (g == nullptr || !g->ended() || g->txt_kayip_puan->text().rfind("MALESEF", 0) != 0) {
         return false;
       }
       g->cekiliyorum_pnl->set_active(true);
       return true;
     },
     "two endings at once"},
    {"the countdown running under a locked answer",
     [](host::headless::Driver& d) {
       auto* g = controller(d);
       if (g == nullptr || !g->answer_check_running()) return false;
       // Takes half a second off while the answer check runs, when the remaining time should stand
       // still.
       g->time_left -= 0.5f;
       return true;
     },
     "the countdown"},
    {"a joker acting under a locked answer",
     [](host::headless::Driver& d) {
       auto* g = controller(d);
       if (g == nullptr || !g->answer_check_running() || !g->seyirci_button->interactable) {
         return false;
       }
       g->seyirci_panel->set_active(true);
       return true;
     },
     "a joker acted while an answer was locked in"},
    {"a cleared option that takes taps again",
     [](host::headless::Driver& d) {
       auto* g = controller(d);
       if (g == nullptr) return false;
       for (std::size_t i = 0; i < 4; ++i) {
         // Passes over options still in play and alters just the first cleared one; with none
         // cleared it reports false.
         if (!g->option_cleared(i)) continue;
         g->cevap_buttonlari[i]->interactable = true;
         return true;
       }
       return false;
     },
     "shows no text"},
};

class PlantedFault : public ::testing::TestWithParam<Plant> {
 protected:
  static playbot::Result play_with_plant(long from, long& planted_at) {
    planted_at = -1;
    playbot::Options options = games(3, 50);
    options.after_frame = [&](host::headless::Driver& d, long step) {
      // The test on planted_at comes first, so once a plant succeeds it is not applied again in
      // that run.
      if (planted_at < 0 && step >= from && GetParam().apply(d)) planted_at = step;
    };
    return playbot::play(options);
  }
};

TEST_P(PlantedFault, IsCaughtWithASeedAndStepThatReplay) {
  long planted = -1;
  const auto result = play_with_plant(200, planted);
  // Tells a fault that never applied, leaving -1, from one that was planted and missed.
  ASSERT_GE(planted, 200) << "the fault found no place to go";
  ASSERT_TRUE(result.failure) << "not caught";
  EXPECT_NE(result.failure->what.find(GetParam().caught_as), std::string::npos)
      << result.failure->what;
  // A failure before the planting step would be a real one, not this fault.
  EXPECT_GE(result.failure->step, planted);
  const std::string report = playbot::describe(*result.failure);
  // The space after the 3 keeps a seed such as 30 from matching.
  EXPECT_NE(report.find("--seed 3 "), std::string::npos) << report;
  EXPECT_NE(report.find("step " + std::to_string(result.failure->step)), std::string::npos);

  long again = -1;
  const auto replay = play_with_plant(200, again);
  ASSERT_TRUE(replay.failure);
  // The same seed and plant must fail at the very same step, or the report could not be replayed.
  EXPECT_EQ(replay.failure->step, result.failure->step);
}

INSTANTIATE_TEST_SUITE_P(Faults, PlantedFault, ::testing::ValuesIn(kPlants), [](const auto& info) {
  std::string name;
  // GoogleTest allows only letters, digits and underscores in these names, so "paid twice" becomes
  // paid_twice.
  for (const char* c = info.param.name; *c != 0; ++c) {
    name += std::isalnum(static_cast<unsigned char>(*c)) ? *c : '_';
  }
  return name;
});

}  // namespace
