// Records through the real command line: two runs of yarisma in a temporary folder, and the
// runs that must keep nothing.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "records/records.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

namespace fs = std::filesystem;

std::string slurp(const fs::path& p) {
  std::ifstream in(p);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

class RecordsCli : public ::testing::Test {
 protected:
  RecordsCli()
      : dir(fs::temp_directory_path() /
            ("yarisma_records_cli_" + std::to_string(getpid()) + "_" +
             ::testing::UnitTest::GetInstance()->current_test_info()->name())) {
    fs::remove_all(dir);
    fs::create_directories(dir);
  }
  ~RecordsCli() override { fs::remove_all(dir); }

  // Runs yarisma with HOME and XDG_DATA_HOME inside the temporary folder; its stderr.
  std::string run(const std::string& args, int expect_code = 0) {
    const fs::path err = dir / "stderr";
    const std::string command = "HOME=" + (dir / "home").string() +
                                " XDG_DATA_HOME=" + (dir / "xdg").string() + " " + YARISMA_GAME +
                                " " + args + " 2>" + err.string() + " </dev/null";
    const int status = std::system(command.c_str());
    EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == expect_code) << command;
    return slurp(err);
  }

  // The answer keys "1" to "4" of seed 7's first questions, from the same scenes run headless.
  static std::string key(int level, bool right) {
    support::TestDriver d(scenes::register_game_scenes, {},
                          [](host::Engine& e) { e.random().seed(7); });
    auto& game = d.get<yonetici2>("Yonetici");
    for (;;) {
      for (std::size_t i = 0; i < game.cevap_buttonlari.size(); ++i) {
        const bool is_right = game::is_right(game, game.cevap_buttonlari[i]->object());
        if (game.hangi == level && is_right == right) return std::to_string(i + 1);
        if (game.hangi < level && is_right) {
          d.engine().tap(game.cevap_buttonlari[i]);
          while (d.engine().routine_count() > 0 || game.answer_check_running()) d.step();
          d.step();
          break;
        }
      }
    }
  }

  fs::path dir;
};

TEST_F(RecordsCli, ALossIsKeptAndTheNextRunsPanelShowsTheBestResult) {
  const std::string data = " --seed 7 --data-dir " + (dir / "data").string();
  // Two right answers (1.000 is safe), then a wrong one: the game pays 1.000.
  const std::string first =
      run(data + " --screenshot " + (dir / "first.png").string() + " --frames 600 --press " +
          key(1, true) + "@10 --press " + key(2, true) + "@260 --press " + key(3, false) + "@510");
  EXPECT_NE(first.find("panel shows \"En iyi: 1.000  YENİ REKOR!\""), std::string::npos) << first;
  auto r = records::from_json(slurp(dir / "data" / records::kDocument));
  EXPECT_EQ(r.played, 1);
  EXPECT_EQ(r.best, 1000);
  EXPECT_EQ(r.last, records::Ending::Loss);

  // The next run loses at once: its panel names the first run's 1.000, and no new best.
  const std::string second = run(data + " --screenshot " + (dir / "second.png").string() +
                                 " --frames 100 --press " + key(1, false) + "@10");
  EXPECT_NE(second.find("panel shows \"En iyi: 1.000\""), std::string::npos) << second;
  r = records::from_json(slurp(dir / "data" / records::kDocument));
  EXPECT_EQ(r.played, 2);
  EXPECT_EQ(r.best, 1000);
  EXPECT_EQ(r.last_amount, 0);
  EXPECT_FALSE(fs::exists(dir / "xdg"));  // --data-dir, not the player's own folder
}

TEST_F(RecordsCli, PicturesAndNoSaveRunsKeepNothing) {
  const std::string lose = " --seed 7 --frames 100 --press M@5 --press " + key(1, false) + "@10";
  run("--screenshot " + (dir / "a.png").string() + lose);
  run("--no-save --screenshot " + (dir / "b.png").string() + lose);
  run("--no-save --frames 5");
  EXPECT_FALSE(fs::exists(dir / "xdg"));
  // A window run without --no-save keeps its records in the platform's folder.
  run("--frames 5");
  EXPECT_TRUE(fs::is_directory(dir / "xdg" / "yarisma"));
}

}  // namespace
