// The executable as a player meets it: exit codes and the one line it prints when it cannot go on.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace {

namespace fs = std::filesystem;

// What one run left behind: the exit code, or -1 if the shell did not exit normally, and the full
// text of both output streams.
struct Result {
  int code;
  std::string out, err;
};

// Runs the executable through the shell and waits for it. Both strings are pasted in unquoted, so
// the shell splits them: env may hold an assignment such as A=1 or a whole "env -u NAME" prefix,
// and a value with spaces needs its own quotes. Input comes from /dev/null and both outputs go to
// files, so none of the three streams is a terminal.
Result run(const std::string& env, const std::string& args) {
  const fs::path dir = fs::temp_directory_path();
  // Own names per process and call: CTest runs these cases side by side.
  static int calls = 0;
  const std::string tag = std::to_string(getpid()) + "_" + std::to_string(++calls);
  const fs::path out = dir / ("yarisma_cli_out_" + tag), err = dir / ("yarisma_cli_err_" + tag);
  const std::string command = env + " " + YARISMA_EXE + " " + args + " >" + out.string() + " 2>" +
                              err.string() + " </dev/null";
  const int status = std::system(command.c_str());
  auto slurp = [](const fs::path& p) {
    std::ifstream in(p);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
  };
  // std::system returns a wait status, not the exit code, so it has to be unpacked first. Both
  // files are read here, before they are removed below.
  Result result{WIFEXITED(status) ? WEXITSTATUS(status) : -1, slurp(out), slurp(err)};
  fs::remove(out);
  fs::remove(err);
  return result;
}

TEST(Cli, EachFailureEndsWithOneLineAndItsCode) {
  struct Case {
    const char* env;
    std::string args;
    int code;
    const char* line;
  };
  const std::string picture = (fs::temp_directory_path() / "yarisma_cli.png").string();
  const Case cases[] = {
      {"", "--bogus", 2, "yarisma: unknown option --bogus; see yarisma --help"},
      {"", "--size big", 2,
       "yarisma: --size wants WIDTHxHEIGHT, e.g. 1280x720, not 'big'; see yarisma --help"},
      {"", "--question-file /no/such/soru.txt", 2,
       "yarisma: cannot read the question file /no/such/soru.txt; check the path and that it is "
       "readable"},
      {"", "--question-file /tmp", 2,
       "yarisma: cannot read the question file /tmp; check the path and that it is readable"},
      {"", "--terminal", 1,
       "yarisma: terminal: no terminal to play in; run it in a terminal window or over SSH"},
      {"", "--font /no/such.ttf --screenshot " + picture, 1,
       "yarisma: cannot read the font file /no/such.ttf; install fonts-dejavu-core, or pass --font "
       "FILE.ttf"},
      {"YARISMA_FONT=/etc/hostname", "--screenshot " + picture, 1,
       "yarisma: cannot use /etc/hostname as a font"},
      {"", "--screenshot /no/such/dir/x.png", 1,
       "yarisma: cannot write the picture /no/such/dir/x.png"},
      {"SDL_VIDEODRIVER=no-such-driver", "--frames 1", 1, "yarisma: cannot open a display"},
      // No display named and no terminal to fall back to: said, not played unseen.
      {"env -u DISPLAY -u WAYLAND_DISPLAY -u SDL_VIDEODRIVER", "--frames 1", 1,
       "yarisma: cannot open a display (neither DISPLAY nor WAYLAND_DISPLAY is set)"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.args);
    const Result r = run(c.env, c.args);
    EXPECT_EQ(r.code, c.code);
    // rfind from position 0 can match only at the start, so this is a prefix test: the message may
    // go on after the expected text. The newline count below then holds it to a single line.
    EXPECT_EQ(r.err.rfind(c.line, 0), 0u) << r.err;
    EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
  }
}

TEST(Cli, HelpVersionAndAShortRunSucceed) {
  const Result help = run("", "--help");
  EXPECT_EQ(help.code, 0);
  EXPECT_EQ(help.out.rfind("usage: yarisma", 0), 0u);
  const Result version = run("", "--version");
  EXPECT_EQ(version.code, 0);
  EXPECT_EQ(version.out, std::string("yarisma ") + YARISMA_VERSION + "\n");
  // The window path, on the off-screen video driver of the test environment.
  const Result window = run("", "--frames 3 --seed 5 --locale tr_TR");
  EXPECT_EQ(window.code, 0) << window.err;
  EXPECT_EQ(window.out, "");
  // The benchmark's stopwatch: the first picture, said once.
  const Result timed = run("YARISMA_FIRST_FRAME_FD=1", "--frames 3 --seed 5");
  EXPECT_EQ(timed.code, 0) << timed.err;
  EXPECT_EQ(timed.out, "shown\n");
  // None of these names a descriptor, and the run must still succeed and print nothing. "1x" is
  // the subtle one: a parser that stopped at the first non-digit would read it as 1 and write to
  // standard output.
  for (const char* not_a_descriptor : {"one", "1x", "-1", ""}) {
    const Result quiet =
        run(std::string("YARISMA_FIRST_FRAME_FD='") + not_a_descriptor + "'", "--frames 2");
    EXPECT_EQ(quiet.code, 0) << quiet.err;
    EXPECT_EQ(quiet.out, "") << not_a_descriptor;
  }
}

TEST(Cli, AQuestionFileIsShownAndAPictureWritten) {
  const fs::path file = fs::temp_directory_path() / "yarisma_soru.txt";
  // The temporary stream closes at the end of this statement, so the text is on disk before the
  // program starts.
  std::ofstream(file) << "Hangisi bir kuş türüdür?\n";
  const fs::path picture = fs::temp_directory_path() / "yarisma_soru.png";
  // Clears a picture left by an earlier run; otherwise the size check below could pass on the old
  // file.
  fs::remove(picture);
  const Result r = run(
      "", "--question-file " + file.string() + " --screenshot " + picture.string() + " --frames 2");
  EXPECT_EQ(r.code, 0) << r.err;
  // Covers a missing picture too: this overload of file_size throws when there is no file.
  EXPECT_GT(fs::file_size(picture), 1000u);
  fs::remove(file);
  fs::remove(picture);
}

}  // namespace
