// Records kept between runs: whole or not at all, shared by two games without a lost count, and
// a damaged or planted file never trusted, never lost, never followed and never in the way of a
// game.

#include "records/records.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <limits>
#include <map>
#include <set>
#include <sstream>

#include "game/queries.h"
#include "game/yonetici2.h"
#include "host/input/keys.h"
#include "host/input/tap_target.h"
#include "host/widgets/button.h"
#include "scenes/names.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

namespace fs = std::filesystem;
using records::Records;

constexpr auto kMost = std::numeric_limits<std::int64_t>::max();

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
  // What the folder holds besides the lock file, which stays.
  std::set<std::string> listing() const {
    std::set<std::string> names;
    for (const auto& entry : fs::directory_iterator(dir)) names.insert(entry.path().filename());
    names.erase("records.json.lock");
    return names;
  }
  void save(host::Store& store, const Records& r) {
    records::update(store, log, [&](Records& kept) { kept = r; });
  }

  fs::path dir;
  host::Log log;
};

Records sample() {
  Records r;
  r.sound = false;
  r.best = 125000;
  r.played = 7;
  r.won = 1;
  r.last = records::Ending::WalkAway;
  r.last_amount = 60000;
  r.how_to_play_seen = true;
  return r;
}

std::string document(const char* played, const char* won) {
  return std::string(R"({"version":1,"sound":true,"best":500,"played":)") + played + R"(,"won":)" +
         won + R"(,"last":{"ending":"loss","amount":0}})";
}

TEST_F(RecordsFile, WhatIsSavedIsWhatIsLoadedNextRun) {
  {
    host::FileStore store(dir.string(), log);
    EXPECT_EQ(records::load(store, log), Records{});  // first run: no file yet
    save(store, sample());
  }
  host::FileStore next(dir.string(), log);
  EXPECT_EQ(records::load(next, log), sample());
  EXPECT_TRUE(log.lines().empty());
  EXPECT_EQ(listing(), std::set<std::string>{"records.json"});  // no temporary left
  // Human-readable: a player can see what is kept.
  EXPECT_NE(slurp().find("\"best\": 125000"), std::string::npos);
}

TEST_F(RecordsFile, AKillBetweenWriteAndRenameKeepsTheOldRecords) {
  host::FileStore store(dir.string(), log);
  save(store, sample());
  put("{\"version\": 1, \"sound\": tr", "records.json.tmp.4321.1");  // a stopped game's half
  EXPECT_EQ(records::load(store, log), sample());
  EXPECT_TRUE(log.lines().empty());
  auto r = sample();
  r.played = 8;
  save(store, r);  // the next write clears the leftover
  EXPECT_EQ(records::load(store, log), r);
  EXPECT_EQ(listing(), std::set<std::string>{"records.json"});
}

TEST_F(RecordsFile, APlantedLinkIsNeverFollowed) {
  const fs::path victim = dir / "victim.txt";
  put("not yours", "victim.txt");
  fs::create_symlink(victim, file("records.json.tmp"));
  for (int n = 1; n < 50; ++n) {  // the names this run's temporaries would have
    fs::create_symlink(
        victim, file("records.json.tmp." + std::to_string(getpid()) + "." + std::to_string(n)));
  }
  host::FileStore store(dir.string(), log);
  save(store, sample());
  EXPECT_EQ(slurp("victim.txt"), "not yours");
  EXPECT_TRUE(fs::is_regular_file(fs::symlink_status(file())));
  EXPECT_EQ(records::load(store, log), sample());
  EXPECT_TRUE(log.lines().empty());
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
      {"negative count", document("-1", "0")},
      {"a count past the largest", document("9223372036854775808", "0")},
      {"more won than played", document("3", "4")},
      {"best beyond an amount", R"({"version":1,"sound":true,"best":99999999999,"played":0,
                                    "won":0,"last":{"ending":"none","amount":0}})"},
      {"unknown ending", R"({"version":1,"sound":true,"best":0,"played":1,"won":0,
                             "last":{"ending":"draw","amount":0}})"},
      {"a field missing", R"({"version":1,"sound":true,"best":0,"played":0,"won":0})"},
      {"from a newer yarisma", R"({"version":3,"sound":true,"best":0,"played":0,"won":0,
                                   "last":{"ending":"none","amount":0},"how_to_play_seen":true})"},
      {"how to play missing", R"({"version":2,"sound":true,"best":0,"played":0,"won":0,
                                  "last":{"ending":"none","amount":0}})"},
      {"how to play of the wrong type", R"({"version":2,"sound":true,"best":0,"played":0,
                          "won":0,"last":{"ending":"none","amount":0},"how_to_play_seen":1})"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    fs::remove(file("records.json.bad"));
    put(c.text);
    host::FileStore store(dir.string(), log);
    EXPECT_EQ(records::load(store, log), Records{});
    EXPECT_FALSE(fs::exists(file()));
    EXPECT_EQ(slurp("records.json.bad"), c.text);  // kept, byte for byte
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find("damaged"), std::string::npos);
    EXPECT_EQ(records::load(store, log), Records{});  // and said only once
    EXPECT_EQ(log.lines().size(), 1u);
  }
}

// Anything but a small regular file is refused at once, unread: a pipe would wait for a writer
// forever, a device never ends, and a link leads somewhere that is not the game's.
TEST_F(RecordsFile, WhatIsNotASmallFileIsRefusedAtOnceAndKept) {
  put(records::to_json(sample()), "elsewhere.json");
  struct Case {
    const char* what;
    std::function<bool(const fs::path&)> plant;  // false: cannot be made here
    const char* why;
  };
  const Case cases[] = {
      {"a pipe", [](const fs::path& p) { return ::mkfifo(p.c_str(), 0644) == 0; }, "a pipe"},
      {"a device",  // /dev/zero's numbers: it would never end
       [](const fs::path& p) { return ::mknod(p.c_str(), S_IFCHR | 0644, makedev(1, 5)) == 0; },
       "a device"},
      {"a link to good records",
       [&](const fs::path& p) {
         fs::create_symlink(file("elsewhere.json"), p);
         return true;
       },
       "a link"},
      {"a folder", [](const fs::path& p) { return fs::create_directory(p); }, "a folder"},
      {"a sparse 1 GiB file",
       [](const fs::path& p) {
         std::ofstream{p};
         fs::resize_file(p, std::uintmax_t{1} << 30);
         return true;
       },
       "larger than 1 MiB"},
      {"1 MiB and a byte",
       [](const fs::path& p) {
         std::ofstream(p) << std::string(host::Store::kMaxBytes + 1, ' ');
         return true;
       },
       "larger than 1 MiB"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    log.clear();
    fs::remove_all(file("records.json.bad"));
    if (!c.plant(file())) {
      ADD_FAILURE() << "cannot make " << c.what << " here: " << std::strerror(errno);
      continue;
    }
    const auto type = fs::symlink_status(file()).type();
    host::FileStore store(dir.string(), log);
    const auto start = std::chrono::steady_clock::now();
    EXPECT_EQ(records::load(store, log), Records{});
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(1));
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(std::string("damaged (") + c.why), std::string::npos)
        << log.lines().front().text;
    EXPECT_FALSE(fs::exists(fs::symlink_status(file())));
    EXPECT_EQ(fs::symlink_status(file("records.json.bad")).type(), type);  // moved, not copied
  }
  EXPECT_EQ(records::from_json(slurp("elsewhere.json")), sample());  // a link's target untouched
}

TEST_F(RecordsFile, EveryDamagedFileIsKeptBesideTheEarlierOnes) {
  put("taken by hand", "records.json.bad.1");
  host::FileStore store(dir.string(), log);
  for (const char* damage : {"first", "second", "third"}) {
    put(damage);
    EXPECT_EQ(records::load(store, log), Records{});
  }
  EXPECT_EQ(slurp("records.json.bad"), "first");
  EXPECT_EQ(slurp("records.json.bad.1"), "taken by hand");
  EXPECT_EQ(slurp("records.json.bad.2"), "second");
  EXPECT_EQ(slurp("records.json.bad.3"), "third");
  ASSERT_EQ(log.lines().size(), 3u);
  EXPECT_NE(log.lines().back().text.find("kept aside as " + file("records.json.bad.3").string()),
            std::string::npos)
      << log.lines().back().text;
}

// Two games on one folder, 1,000 endings each, while a third process reads the file as a game
// starting would: every ending counts, and the reader never finds the file empty or half.
TEST_F(RecordsFile, TwoGamesOnOneFolderBothCountAndAReaderSeesOnlyWholeFiles) {
  constexpr int kEach = 1000;
  pid_t games[2];
  for (pid_t& game : games) {
    game = fork();
    ASSERT_GE(game, 0);
    if (game == 0) {
      host::Log own;
      host::FileStore store(dir.string(), own);
      for (int i = 0; i < kEach; ++i) {
        records::update(store, own,
                        [](Records& r) { records::add_result(r, records::Ending::Loss, 0); });
      }
      for (const auto& line : own.lines()) std::fprintf(stderr, "child: %s\n", line.text.c_str());
      _exit(own.error_count() == 0 ? 0 : 1);
    }
  }
  int running = 2, reads = 0, missing_after_seen = 0, empty = 0, broken = 0;
  bool seen = false;
  while (running > 0) {
    for (pid_t& game : games) {
      int status = 0;
      if (game > 0 && waitpid(game, &status, WNOHANG) == game) {
        EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
        game = 0;
        --running;
      }
    }
    std::ifstream in(file(), std::ios::binary);
    if (!in) {
      missing_after_seen += seen;
      continue;
    }
    seen = true;
    ++reads;
    std::ostringstream text;
    text << in.rdbuf();
    if (text.str().empty()) {
      ++empty;
    } else {
      try {
        records::from_json(text.str());
      } catch (const std::exception&) {
        ++broken;
      }
    }
  }
  EXPECT_GT(reads, 100);  // the reader did read while they wrote
  EXPECT_EQ(empty, 0);
  EXPECT_EQ(broken, 0);
  EXPECT_EQ(missing_after_seen, 0);
  host::FileStore store(dir.string(), log);
  EXPECT_EQ(records::load(store, log).played, 2 * kEach);
  EXPECT_EQ(listing(), std::set<std::string>{"records.json"});
}

// A lock held forever is not a game's: the next game waits a moment, then saves without it.
TEST_F(RecordsFile, ALockHeldForeverDelaysAGameOnlyAMoment) {
  host::FileStore store(dir.string(), log);
  save(store, sample());
  const int stuck = ::open(file("records.json.lock").c_str(), O_RDWR | O_CLOEXEC);
  ASSERT_EQ(::flock(stuck, LOCK_EX), 0);
  auto r = sample();
  r.played = 8;
  const auto start = std::chrono::steady_clock::now();
  save(store, r);
  EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::seconds(10));
  ::close(stuck);
  EXPECT_EQ(records::from_json(slurp()), r);
}

// The system calls under a FileStore, watched: what reached the disk before each rename, and
// any call made to fail as a full disk or a read-only folder would.
class WatchedCalls : public host::FileCalls {
 public:
  std::map<std::string, int> fail;  // call name -> errno it fails with
  std::vector<std::string> unsynced_renames;
  int renames = 0;
  bool folder_synced_since_rename = true;

  int open(const std::string& path, int flags, mode_t mode) override {
    if ((flags & O_CREAT) && failed("create")) return -1;
    const int fd = FileCalls::open(path, flags, mode);
    if (fd >= 0) paths_[fd] = path;
    return fd;
  }
  ssize_t write(int fd, const void* data, std::size_t size) override {
    if (failed("write")) return -1;
    const ssize_t n = FileCalls::write(fd, data, size);
    if (n > 0) unsynced_.insert(paths_[fd]);
    return n;
  }
  int fsync(int fd) override {
    if (failed("fsync")) return -1;
    const int done = FileCalls::fsync(fd);
    if (done == 0) {
      unsynced_.erase(paths_[fd]);
      struct stat info {};
      if (::fstat(fd, &info) == 0 && S_ISDIR(info.st_mode)) folder_synced_since_rename = true;
    }
    return done;
  }
  int close(int fd) override {
    paths_.erase(fd);
    if (failed("close")) {
      FileCalls::close(fd);
      return -1;
    }
    return FileCalls::close(fd);
  }
  int rename(const std::string& from, const std::string& to) override {
    if (failed("rename")) return -1;
    if (unsynced_.contains(from)) unsynced_renames.push_back(from + " -> " + to);
    ++renames;
    folder_synced_since_rename = false;
    return FileCalls::rename(from, to);
  }
  int rename_new(const std::string& from, const std::string& to) override {
    if (failed("rename")) return -1;
    return FileCalls::rename_new(from, to);
  }

 private:
  bool failed(const char* call) {
    const auto it = fail.find(call);
    if (it == fail.end()) return false;
    errno = it->second;
    return true;
  }
  std::map<int, std::string> paths_;
  std::set<std::string> unsynced_;
};

// A crash or a power cut after the rename must find the new records under the name, not an
// empty file whose data never reached the disk.
TEST_F(RecordsFile, TheNewTextIsOnTheDiskBeforeItTakesTheName) {
  WatchedCalls calls;
  host::FileStore store(dir.string(), log, calls);
  save(store, sample());
  auto r = sample();
  r.played = 8;
  save(store, r);
  EXPECT_EQ(calls.renames, 2);
  EXPECT_TRUE(calls.unsynced_renames.empty()) << calls.unsynced_renames.front();
  EXPECT_TRUE(calls.folder_synced_since_rename);  // and the rename itself, before the game goes on
}

TEST_F(RecordsFile, AFailedWriteLeavesTheOldFileAndNoTemporary) {
  for (const auto& [call, error] : std::map<std::string, int>{
           {"write", ENOSPC}, {"fsync", EIO}, {"close", EIO}, {"rename", EACCES}}) {
    SCOPED_TRACE(call);
    log.clear();
    {
      host::FileStore plain(dir.string(), log);
      save(plain, sample());
    }
    WatchedCalls calls;
    host::FileStore store(dir.string(), log, calls);
    EXPECT_EQ(records::load(store, log), sample());
    calls.fail[call] = error;
    auto r = sample();
    r.played = 8;
    save(store, r);
    EXPECT_EQ(listing(), std::set<std::string>{"records.json"});
    EXPECT_EQ(records::from_json(slurp()), sample());
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_NE(log.lines().front().text.find(std::strerror(error)), std::string::npos)
        << log.lines().front().text;
    EXPECT_EQ(records::load(store, log), r);  // this run goes on with its own
  }
}

TEST(Records, ResultsCountGamesAndMarkOnlyABetterOneAsBest) {
  Records r;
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

TEST(Records, ACountAtItsLimitStaysThere) {
  struct Case {
    std::int64_t played, won;
    records::Ending how;
    std::int64_t played_after, won_after;
  };
  const Case cases[] = {
      {kMost, kMost, records::Ending::Win, kMost, kMost},
      {kMost, 5, records::Ending::Win, kMost, 6},
      {kMost, kMost, records::Ending::Loss, kMost, kMost},
      {kMost - 1, 0, records::Ending::Win, kMost, 1},
  };
  for (const auto& c : cases) {
    Records r;
    r.played = c.played;
    r.won = c.won;
    records::add_result(r, c.how, 1000);
    EXPECT_EQ(r.played, c.played_after);
    EXPECT_EQ(r.won, c.won_after);
    EXPECT_EQ(records::from_json(records::to_json(r)), r);  // and saves as a good file
  }
}

// The first yarisma's records never said whether how to play was seen: a player with a game
// behind them has seen it.
TEST(Records, AnOlderFileHasSeenHowToPlayOnceAGameWasPlayed) {
  for (const auto& [played, seen] : {std::pair{"0", false}, std::pair{"3", true}}) {
    const Records r = records::from_json(document(played, "0"));
    EXPECT_EQ(r.how_to_play_seen, seen) << played << " played";
    EXPECT_EQ(records::from_json(records::to_json(r)), r);  // and saves as this version's
  }
}

// A quiz whose records are kept in `folder`: the game must play with whatever the folder holds.
class RecordsInGame : public RecordsFile {
 protected:
  support::TestDriver start_game(const fs::path& folder,
                                 host::FileCalls& calls = host::FileCalls::system()) {
    return support::TestDriver(scenes::register_game_scenes, {}, [&](host::Engine& e) {
      e.random().seed(7);
      e.set_store(std::make_unique<host::FileStore>(folder.string(), e.log(), calls));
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
  static void play_again(support::TestDriver& d) {
    d.engine().tap(host::button_for_key(d.engine(), host::keys::kReturn));
    d.step();
    d.step();
  }
  static bool how_to_play_shown(support::TestDriver& d) {
    d.step();
    return d.shown(scenes::names::kHowToPlay);
  }
  static std::vector<std::string> lines_of(support::TestDriver& d, host::LogLevel level) {
    std::vector<std::string> out;
    for (const auto& line : d.log().lines()) {
      if (line.level == level) out.push_back(line.text);
    }
    return out;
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

TEST_F(RecordsInGame, ACountAtItsLimitSurvivesAGame) {
  put(document("9223372036854775807", "9223372036854775807"));
  auto d = start_game(dir);
  lose(d);
  EXPECT_TRUE(lines_of(d, host::LogLevel::Error).empty());
  host::FileStore store(dir.string(), log);
  const auto r = records::load(store, log);
  EXPECT_EQ(r.played, kMost);
  EXPECT_EQ(r.won, kMost);
  EXPECT_EQ(r.last, records::Ending::Loss);
  EXPECT_TRUE(log.lines().empty());  // a good file, not set aside on the next start
}

// The folder cannot be written: one line each time, and the run's own games still add up.
TEST_F(RecordsInGame, AFolderThatCannotBeWrittenGivesOneLineAndTheGamesStillAddUp) {
  put("a file, not a folder", "blocker");
  WatchedCalls read_only;
  read_only.fail = {{"create", EROFS}, {"rename", EROFS}};
  struct Case {
    const char* what;
    fs::path folder;
    host::FileCalls& calls;
    std::string held;  // the records file before, kept as it was
    const char* line;
  };
  const std::string damaged = "{\"version\": 1, \"sound\": fal";
  Records good = sample();
  good.sound = true;
  const Case cases[] = {
      {"no folder can be made", dir / "blocker" / "yarisma", host::FileCalls::system(), "",
       "cannot keep records in"},
      {"a read-only folder", dir, read_only, records::to_json(good), "cannot keep records in"},
      {"a read-only folder with a damaged file", dir, read_only, damaged,
       "damaged (not JSON, or cut short) and cannot be moved aside (Read-only file system)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file());
    if (!c.held.empty()) put(c.held);
    auto d = start_game(c.folder, c.calls);
    ASSERT_TRUE(d.tap("Ses"));
    d.step();
    lose(d);
    play_again(d);
    lose(d);
    EXPECT_TRUE(d.engine().muted());  // the setting holds for this run
    EXPECT_TRUE(d.shown("KaybettinPaneli"));
    const auto errors = lines_of(d, host::LogLevel::Error);
    ASSERT_EQ(errors.size(), 1u) << errors.back();
    EXPECT_NE(errors.front().find(c.line), std::string::npos) << errors.front();
    const auto info = lines_of(d, host::LogLevel::Info);
    const std::int64_t before = c.held == records::to_json(good) ? good.played : 0;
    auto counted = [&](std::int64_t game) {
      const std::string says = "records: game " + std::to_string(game) + " ended";
      return std::any_of(info.begin(), info.end(),
                         [&](const std::string& line) { return line.starts_with(says); });
    };
    EXPECT_TRUE(counted(before + 1));
    EXPECT_TRUE(counted(before + 2));
    if (!c.held.empty()) {
      EXPECT_EQ(slurp(), c.held);  // untouched
    }
    EXPECT_FALSE(fs::exists(file("records.json.bad")));
  }
}

// How to play shows in a first game until the player's first move of it, whatever that move,
// and is kept as seen: the next game and the next run do without it. A joker, a tap on an
// option the 50:50 cleared or a pause is no move.
TEST_F(RecordsInGame, AFirstGameShowsHowToPlayUntilItsFirstMoveAndNoRunAfterDoes) {
  const auto press = [](support::TestDriver& d, std::string_view key) {
    d.engine().tap(host::button_for_key(d.engine(), key));
    d.step();
  };
  struct Case {
    const char* move;
    std::function<void(support::TestDriver&)> make;
  };
  const Case cases[] = {
      {"a right answer locked in",
       [](support::TestDriver& d) {
         d.engine().tap(game::right_option(d.get<yonetici2>("Yonetici")));
         d.step();
       }},
      {"a wrong answer locked in",
       [](support::TestDriver& d) {
         auto& game = d.get<yonetici2>("Yonetici");
         for (std::size_t i = 0; i < 4; ++i) {
           const auto& option = game.cevap_buttonlari[i];
           if (!game.option_cleared(i) && !game::is_right(game, option->object())) {
             d.engine().tap(option);
             break;
           }
         }
         d.step();
       }},
      {"the time run out",
       [](support::TestDriver& d) {
         auto& game = d.get<yonetici2>("Yonetici");
         for (int i = 0; i < 60 * 20 && !game.ended(); ++i) d.step();
         ASSERT_TRUE(d.shown(scenes::names::kLossPanel));
       }},
      {"walking away", [&](support::TestDriver& d) { press(d, "K"); }},
      {"leaving the quiz", {}},  // the app closed with the line on screen
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.move);
    fs::remove(file());
    {
      auto d = start_game(dir);
      ASSERT_TRUE(how_to_play_shown(d));
      press(d, "Y");  // 50:50, then a tap on one of the options it cleared
      if (d.engine().ads().shown_interstitial()) d.engine().ads().close_shown();
      auto& game = d.get<yonetici2>("Yonetici");
      for (std::size_t i = 0; i < 4; ++i) {
        if (game.option_cleared(i)) d.engine().tap(game.cevap_buttonlari[i]);
      }
      d.step();
      d.engine().set_paused(true);
      d.engine().set_paused(false);
      EXPECT_TRUE(how_to_play_shown(d)) << "no move yet";
      if (c.make) {
        c.make(d);
        EXPECT_FALSE(d.shown(scenes::names::kHowToPlay));
      }
      if (game.ended()) {
        play_again(d);
        EXPECT_FALSE(how_to_play_shown(d)) << "the next game";
      }
    }
    host::FileStore store(dir.string(), log);
    EXPECT_TRUE(records::load(store, log).how_to_play_seen);
    auto next = start_game(dir);
    EXPECT_FALSE(how_to_play_shown(next)) << "the next run";
  }
}

// Where nothing says it was seen — no records, a damaged file set aside, a first yarisma's
// file with no game played — a game is a first game.
TEST_F(RecordsInGame, HowToPlayShowsWhereTheRecordsDoNotSayItWasSeen) {
  Records unseen = sample();
  unseen.how_to_play_seen = false;
  struct Case {
    const char* what;
    std::string held;  // empty: no file
    bool shown;
  };
  const Case cases[] = {
      {"no records", "", true},
      {"a damaged file", "{\"version\": 2, \"sound\": fal", true},
      {"not seen yet", records::to_json(unseen), true},
      {"an older file, no game played", document("0", "0"), true},
      {"an older file with games played", document("4", "1"), false},
      {"seen", records::to_json(sample()), false},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    fs::remove(file());
    fs::remove(file("records.json.bad"));
    if (!c.held.empty()) put(c.held);
    auto d = start_game(dir);
    EXPECT_EQ(how_to_play_shown(d), c.shown);
  }
}

// Under --no-save nothing outlives the run: a first game shows how to play, the next game of
// the run does not, and the next run shows it again.
TEST_F(RecordsInGame, WithoutAStoreHowToPlayIsRememberedForTheRunOnly) {
  for (int run = 1; run <= 2; ++run) {
    SCOPED_TRACE("run " + std::to_string(run));
    support::TestDriver d(scenes::register_game_scenes, {},
                          [](host::Engine& e) { e.random().seed(7); });
    ASSERT_FALSE(d.engine().store().lasting());
    EXPECT_TRUE(how_to_play_shown(d));
    lose(d);
    play_again(d);
    EXPECT_FALSE(how_to_play_shown(d));
  }
  EXPECT_FALSE(fs::exists(file()));
}

}  // namespace
