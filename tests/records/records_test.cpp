// Records kept between runs: whole or not at all, and a damaged file never trusted, never lost
// and never in the way of a game.

#include "records/records.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

namespace fs = std::filesystem;

class RecordsFile : public ::testing::Test {
 protected:
  RecordsFile() {
    static int n = 0;
    dir = fs::temp_directory_path() /
          ("yarisma_records_" + std::to_string(getpid()) + "_" + std::to_string(++n));
    fs::create_directories(dir);
  }
  ~RecordsFile() override { fs::remove_all(dir); }

  fs::path file(const std::string& name = records::kDocument) const { return dir / name; }
  void put(const std::string& text, const std::string& name = records::kDocument) const {
    std::ofstream(file(name), std::ios::binary) << text;
  }
  std::string slurp(const std::string& name = records::kDocument) const {
    std::ifstream in(file(name), std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  }

  fs::path dir;
  host::Log log;
};

records::Records sample() {
  records::Records r;
  r.sound = false;
  r.best = 125000;
  r.played = 7;
  r.won = 1;
  r.last = records::Ending::WalkAway;
  r.last_amount = 60000;
  return r;
}

TEST_F(RecordsFile, WhatIsSavedIsWhatIsLoadedNextRun) {
  {
    host::FileStore store(dir.string(), log);
    EXPECT_EQ(records::load(store, log), records::Records{});  // first run: no file yet
    records::save(store, sample());
  }
  host::FileStore next(dir.string(), log);
  EXPECT_EQ(records::load(next, log), sample());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_FALSE(fs::exists(file("records.json.tmp")));
  // Human-readable: a player can see what is kept.
  EXPECT_NE(slurp().find("\"best\": 125000"), std::string::npos);
}

TEST_F(RecordsFile, AKillBetweenWriteAndRenameKeepsTheOldRecords) {
  host::FileStore store(dir.string(), log);
  records::save(store, sample());
  put("{\"version\": 1, \"sound\": tr", "records.json.tmp");  // the new file, half written
  EXPECT_EQ(records::load(store, log), sample());
  EXPECT_TRUE(log.lines().empty());
  auto r = sample();
  r.played = 8;
  records::save(store, r);  // the next write replaces the leftover
  EXPECT_EQ(records::load(store, log), r);
  EXPECT_FALSE(fs::exists(file("records.json.tmp")));
}

TEST_F(RecordsFile, EachDamagedFileIsSetAsideAndTheDefaultsUsed) {
  const std::string whole = records::to_json(sample());
  struct Case {
    const char* what;
    std::string text;
  };
  const Case cases[] = {
      {"corrupt", "\x01\x02 not json at all"},
      {"truncated", whole.substr(0, whole.size() / 2)},
      {"empty", ""},
      {"not an object", "[1, 2, 3]"},
      {"sound of the wrong type", R"({"version":1,"sound":"yes","best":0,"played":0,"won":0,
                                      "last":{"ending":"none","amount":0}})"},
      {"amount not whole", R"({"version":1,"sound":true,"best":1.5,"played":0,"won":0,
                               "last":{"ending":"none","amount":0}})"},
      {"negative count", R"({"version":1,"sound":true,"best":0,"played":-1,"won":0,
                             "last":{"ending":"none","amount":0}})"},
      {"best beyond an amount", R"({"version":1,"sound":true,"best":99999999999,"played":0,
                                    "won":0,"last":{"ending":"none","amount":0}})"},
      {"unknown ending", R"({"version":1,"sound":true,"best":0,"played":1,"won":0,
                             "last":{"ending":"draw","amount":0}})"},
      {"a field missing", R"({"version":1,"sound":true,"best":0,"played":0,"won":0})"},
      {"from a newer yarisma", R"({"version":2,"sound":true,"best":0,"played":0,"won":0,
                                   "last":{"ending":"none","amount":0}})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    fs::remove(file("records.json.bad"));
    put(c.text);
    host::FileStore store(dir.string(), log);
    EXPECT_EQ(records::load(store, log), records::Records{});
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(slurp("records.json.bad"), c.text);  // kept, byte for byte
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("damaged"), std::string::npos);
    EXPECT_EQ(records::load(store, log), records::Records{});  // and said only once
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

TEST_F(RecordsFile, AFileThatCannotBeReadIsSetAsideToo) {
  fs::create_directory(file());  // a folder where the file should be: it cannot be read
  host::FileStore store(dir.string(), log);
  EXPECT_EQ(records::load(store, log), records::Records{});
  EXPECT_TRUE(fs::is_directory(file("records.json.bad")));
  ASSERT_EQ(log.lines().size(), 1u);
  EXPECT_NE(log.lines().front().text.find("cannot be read"), std::string::npos);
}

// A quiz whose records are kept in `dir`: the game must play with whatever the folder holds.
class RecordsInGame : public RecordsFile {
 protected:
  support::TestDriver start_game(const fs::path& folder) {
    return support::TestDriver(scenes::register_game_scenes, {}, [&](host::Engine& e) {
      e.random().seed(7);
      e.set_store(std::make_unique<host::FileStore>(folder.string(), e.log()));
    });
  }
  static void lose(support::TestDriver& d) {
    auto& game = d.get<yonetici2>("Yonetici");
    for (const auto& b : game.cevap_buttonlari) {
      if (!game::is_right(game, b->object())) {
        d.engine().tap(b);
        break;
      }
    }
    for (int i = 0; i < 120 && !game.kayipettin_pnl->active_in_hierarchy(); ++i) d.step();
    d.step();  // the frame that shows the panel
  }
};

TEST_F(RecordsInGame, ADamagedFileDoesNotStopTheGameAndIsReplacedByFreshRecords) {
  put("{\"version\": 1, \"sound\": fal");
  auto d = start_game(dir);
  EXPECT_FALSE(d.engine().muted());  // the default, not half a setting
  lose(d);
  EXPECT_TRUE(d.shown("KaybettinPaneli"));
  EXPECT_EQ(slurp("records.json.bad"), "{\"version\": 1, \"sound\": fal");
  host::FileStore store(dir.string(), log);
  const auto r = records::load(store, log);
  EXPECT_EQ(r.played, 1);
  EXPECT_EQ(r.last, records::Ending::Loss);
}

TEST_F(RecordsInGame, AnUnwritableFolderGivesOneLineAndTheGamePlaysOn) {
  put("a file, not a folder", "blocker");
  auto d = start_game(dir / "blocker" / "yarisma");  // as root too: no folder can be made here
  ASSERT_TRUE(d.tap("Ses"));
  d.step();
  lose(d);
  EXPECT_TRUE(d.engine().muted());  // the setting holds for this run
  EXPECT_TRUE(d.shown("KaybettinPaneli"));
  std::size_t lines = 0;
  for (const auto& line : d.log().lines()) {
    lines += line.text.find("cannot keep records") != std::string::npos;
  }
  EXPECT_EQ(lines, 1u);
}

TEST(Records, ResultsCountGamesAndMarkOnlyABetterOneAsBest) {
  records::Records r;
  EXPECT_FALSE(records::add_result(r, records::Ending::Loss, 0));  // nothing beaten yet
  EXPECT_TRUE(records::add_result(r, records::Ending::WalkAway, 7500));
  EXPECT_FALSE(records::add_result(r, records::Ending::Loss, 7500));  // equal is not better
  EXPECT_TRUE(records::add_result(r, records::Ending::Win, 1000000));
  EXPECT_EQ(r.played, 4);
  EXPECT_EQ(r.won, 1);
  EXPECT_EQ(r.best, 1000000);
  EXPECT_EQ(r.last, records::Ending::Win);
  EXPECT_EQ(r.last_amount, 1000000);
}

}  // namespace
