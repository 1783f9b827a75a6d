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

  // Runs yarisma in the temporary folder, with HOME and XDG_DATA_HOME inside it; its stderr.
  // `as` goes before the program: a command that runs it as another user.
  std::string run(const std::string& args, int expect_code = 0, const std::string& as = "") {
    const fs::path err = dir / "stderr";
    const std::string command = "cd " + dir.string() + " && HOME=" + (dir / "home").string() +
                                " XDG_DATA_HOME=" + (dir / "xdg").string() + " " + as + " " +
                                YARISMA_GAME + " " + args + " 2>" + err.string() + " </dev/null";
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
  const std::string first = run(data + " --verbose --screenshot " + (dir / "first.png").string() +
                                " --frames 600 --press " + key(1, true) + "@10 --press " +
                                key(2, true) + "@260 --press " + key(3, false) + "@510");
  EXPECT_NE(first.find("panel shows \"Oyun: 1 · Kazanılan: 0 · En iyi: 1000  YENİ REKOR!\""),
            std::string::npos)
      << first;
  auto r = records::from_json(slurp(dir / "data" / records::kDocument));
  EXPECT_EQ(r.played, 1);
  EXPECT_EQ(r.best, 1000);
  EXPECT_EQ(r.last, records::Ending::Loss);

  // The next run loses at once: its panel names the first run's 1.000, and no new best.
  const std::string second = run(data + " --verbose --screenshot " + (dir / "second.png").string() +
                                 " --frames 100 --press " + key(1, false) + "@10");
  EXPECT_NE(second.find("panel shows \"Oyun: 2 · Kazanılan: 0 · En iyi: 1000\""), std::string::npos)
      << second;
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
  // A best that is not kept is no record: the same 1.000 as a kept game's, without the mark.
  const std::string unsaved =
      run("--no-save --verbose --seed 7 --screenshot " + (dir / "c.png").string() +
          " --frames 600 --press " + key(1, true) + "@10 --press " + key(2, true) +
          "@260 --press " + key(3, false) + "@510");
  EXPECT_NE(unsaved.find("panel shows \"Oyun: 1 · Kazanılan: 0 · En iyi: 1000\""),
            std::string::npos)
      << unsaved;
  // A window run without --no-save keeps its records in the platform's folder.
  run("--frames 5");
  EXPECT_TRUE(fs::is_directory(dir / "xdg" / "yarisma"));
}

// How to play shows in a first game: after a run that answered, the next run on the same records
// does without it; runs that keep nothing, and damaged records, show it every time.
TEST_F(RecordsCli, HowToPlayShowsUntilARunOnTheSameRecordsHasAnswered) {
  const std::string shown = "how to play is shown";
  const std::string answer =
      " --seed 7 --verbose --frames 30 --press 1@10 --screenshot " + (dir / "p.png").string();
  const std::string kept = answer + " --data-dir " + (dir / "data").string();
  EXPECT_NE(run(kept).find(shown), std::string::npos) << "the first run";
  EXPECT_EQ(run(kept).find(shown), std::string::npos) << "the next run";
  for (int i = 0; i < 2; ++i) {
    EXPECT_NE(run(answer + " --no-save").find(shown), std::string::npos) << "--no-save";
  }
  fs::create_directories(dir / "bad");
  std::ofstream(dir / "bad" / records::kDocument) << "{\"version\": 2, \"how_to";
  const std::string damaged = run(answer + " --data-dir " + (dir / "bad").string());
  EXPECT_NE(damaged.find("are damaged"), std::string::npos) << damaged;
  EXPECT_NE(damaged.find(shown), std::string::npos) << damaged;
}

// What a game kept is the debug log's, not the player's shell's: said only when asked for.
TEST_F(RecordsCli, TheGamesOwnLinesOnlyWithVerbose) {
  const std::string lose = " --seed 7 --frames 100 --press " + key(1, false) + "@10 --screenshot " +
                           (dir / "p.png").string() + " --data-dir " + (dir / "data").string();
  EXPECT_EQ(run(lose), "");
  EXPECT_NE(run(lose + " --verbose").find("records: game 2 ended"), std::string::npos);
}

TEST_F(RecordsCli, AnOptionWhereTheFolderShouldBeIsAMistake) {
  const std::string err = run("--data-dir --no-save --frames 5", 2);
  EXPECT_EQ(err,
            "yarisma: --data-dir needs a value, not the option --no-save; see yarisma --help\n");
  EXPECT_FALSE(fs::exists(dir / "--no-save"));
  EXPECT_FALSE(fs::exists(dir / "xdg"));
}

// A folder the game may read but not change, holding a damaged file: one line that says what
// is so, the file left as it was, and the game played. Root may write anywhere, so as root the
// game runs as nobody, for whom the folder's permissions hold.
TEST_F(RecordsCli, AReadOnlyFolderWithADamagedFileGetsOneTrueLine) {
  std::string as;
  if (geteuid() == 0) {
    if (std::system("command -v setpriv >/dev/null") != 0)
      GTEST_SKIP() << "no setpriv to drop root";
    as = "setpriv --reuid=65534 --regid=65534 --clear-groups";
  }
  const fs::path data = dir / "data";
  fs::create_directories(data);
  std::ofstream(data / records::kDocument) << "{\"version\": 1, \"sound\": tr";
  fs::permissions(data, fs::perms::owner_read | fs::perms::owner_exec | fs::perms::group_read |
                            fs::perms::group_exec | fs::perms::others_read |
                            fs::perms::others_exec);
  const fs::path pictures = dir / "pictures";  // which anyone may write
  fs::create_directories(pictures);
  fs::permissions(pictures, fs::perms::all);
  const std::string err =
      run("--seed 7 --frames 100 --press " + key(1, false) + "@10 --screenshot " +
              (pictures / "p.png").string() + " --data-dir " + data.string(),
          0, as);
  fs::permissions(data, fs::perms::owner_all);
  EXPECT_EQ(err,
            "yarisma: records in " + (data / records::kDocument).string() +
                " are damaged (not JSON, or cut short) and cannot be moved aside (Permission "
                "denied); left as they are, playing on with fresh records that are not saved\n");
  EXPECT_EQ(slurp(data / records::kDocument), "{\"version\": 1, \"sound\": tr");
  EXPECT_EQ(std::distance(fs::directory_iterator(data), fs::directory_iterator()), 1);
}

}  // namespace
