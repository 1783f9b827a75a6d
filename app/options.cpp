/*
 * Turns the argument list into Options in one pass from left to right, then checks combinations
 * once everything is known, so those checks do not depend on the order of the options. A mistake
 * leaves as an OptionError, so a caller receives either a complete Options or none. A repeated
 * option replaces its earlier value, while --press adds to a list; --help, --version and
 * --terminal share one action field, where the last given wins.
 */
#include "app/options.h"

#include <charconv>
#include <string_view>
#include <tuple>
#include <utility>

#include "host/input/keys.h"

namespace app {

namespace {

// Succeeds only when the number fills the whole text: for "12x" the parse stops at x, ptr differs
// from end and the result is empty. A number too large for Int comes back as an error in ec, and a
// minus sign is refused when Int is unsigned.
template <class Int>
std::optional<Int> whole_number(std::string_view text) {
  Int value{};
  const char* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, value);
  if (ec != std::errc() || ptr != end || text.empty()) return std::nullopt;
  return value;
}

// Splits at the first x, so "1280x720" gives 1280 and 720, while "1280x720x2" leaves "720x2" as
// the height and is refused. Without an x both numbers stay unset and meet the same error.
std::pair<int, int> parse_size(const std::string& text) {
  const auto x = text.find('x');
  std::optional<int> w, h;
  if (x != std::string::npos) {
    w = whole_number<int>(std::string_view(text).substr(0, x));
    h = whole_number<int>(std::string_view(text).substr(x + 1));
  }
  if (!w || !h) throw OptionError("--size wants WIDTHxHEIGHT, e.g. 1280x720, not '" + text + "'");
  // The limits themselves are allowed: 320x180 passes, 320x179 does not.
  if (*w < 320 || *h < 180 || *w > 16384 || *h > 16384) {
    throw OptionError("--size " + text + " is out of range: 320x180 up to 16384x16384");
  }
  return {*w, *h};
}

long positive(const std::string& option, const std::string& text) {
  auto n = whole_number<long>(text);
  if (!n || *n < 1)
    throw OptionError(option + " wants a whole number of 1 or more, not '" + text + "'");
  return *n;
}

KeyPress parse_press(const std::string& text) {
  // The last @ divides key from frame: "S@10" has it at index 1, giving S and 10. Index 0 would
  // leave no key name.
  const auto at = text.rfind('@');
  if (at == std::string::npos || at == 0) {
    throw OptionError("--press wants KEY@FRAME, e.g. S@10, not '" + text + "'");
  }
  const std::string typed = text.substr(0, at);
  const std::string key = host::key_from_name(typed);
  if (key.empty()) {
    throw OptionError(
        "--press takes a key written on a button (a letter, a digit, Enter or Esc) or "
        "Space, Up, Down, Left, Right, not '" +
        typed + "'");
  }
  return {key, positive("--press", text.substr(at + 1))};
}

// Options that cannot apply together: refused, rather than one of them dropped unsaid.
void reject_conflicts(const Options& o) {
  if (o.action == Options::Action::Terminal) {
    // Each entry has to tell a given option from a default: width and height start at 1280x720, so
    // only size_given shows that --size was typed, whereas dpi starts at 0, a value --dpi refuses.
    const std::pair<bool, const char*> window_only[] = {{!o.screenshot.empty(), "--screenshot"},
                                                        {o.fullscreen, "--fullscreen"},
                                                        {o.size_given, "--size"},
                                                        {!o.font.empty(), "--font"},
                                                        {o.dpi != 0, "--dpi"}};
    for (const auto& [given, name] : window_only) {
      if (given)
        throw OptionError(std::string(name) + " is for the window; it cannot go with --terminal");
    }
  }
  if (!o.screenshot.empty() && o.fullscreen) {
    throw OptionError("--fullscreen cannot go with --screenshot, which draws without a window");
  }
}

}  // namespace

Options parse_options(const std::vector<std::string>& args) {
  Options o;
  for (std::size_t i = 0; i < args.size(); ++i) {
    std::string name = args[i];
    std::optional<std::string> inline_value;  // --name=value
    if (const auto eq = name.find('='); name.starts_with("--") && eq != std::string::npos) {
      // Taken before resize cuts it off; the split is at the first =, so "--font=a=b" yields the
      // value "a=b".
      inline_value = name.substr(eq + 1);
      name.resize(eq);
    }
    auto flag = [&] {
      if (inline_value) throw OptionError(name + " takes no value");
    };
    // Prefers the inline value, even an empty one; otherwise it takes the next argument and moves
    // i onto it, so the loop does not read it again as an option. An inline value skips the dash
    // check, so "--data-dir=-x" is accepted.
    auto value = [&]() -> std::string {
      if (inline_value) return *inline_value;
      if (i + 1 >= args.size()) throw OptionError(name + " needs a value");
      // An option where the value should be is a value forgotten, not a folder named --no-save
      // (a negative number goes on, to be refused for what it is).
      const std::string& next = args[i + 1];
      if (next.size() > 1 && next[0] == '-' && !(next[1] >= '0' && next[1] <= '9')) {
        throw OptionError(name + " needs a value, not the option " + next);
      }
      return args[++i];
    };
    // Empty strings are refused here because Options uses an empty string for an option that was
    // not given.
    auto text = [&]() {
      std::string v = value();
      if (v.empty()) throw OptionError(name + " needs a value");
      return v;
    };

    // Reading goes on after --help, so a mistake later on the line is still an error.
    if (name == "--help" || name == "-h") {
      flag();
      o.action = Options::Action::Help;
    } else if (name == "--version") {
      flag();
      o.action = Options::Action::Version;
    } else if (name == "--terminal") {
      flag();
      o.action = Options::Action::Terminal;
    } else if (name == "--fullscreen") {
      flag();
      o.fullscreen = true;
    } else if (name == "--seed") {
      const std::string v = value();
      // Zero is a valid seed, since the optional keeps it apart from no seed.
      o.seed = whole_number<std::uint64_t>(v);
      if (!o.seed) throw OptionError("--seed wants a whole number, not '" + v + "'");
    } else if (name == "--size") {
      std::tie(o.width, o.height) = parse_size(value());
      o.size_given = true;
    } else if (name == "--dpi") {
      const std::string v = value();
      const auto dpi = whole_number<int>(v);
      if (!dpi || *dpi < 60 || *dpi > 960) {
        throw OptionError("--dpi wants the screen's pixels per inch, 60 to 960, not '" + v + "'");
      }
      o.dpi = *dpi;
    } else if (name == "--locale") {
      o.locale = text();
    } else if (name == "--font") {
      o.font = text();
    } else if (name == "--question-file") {
      o.question_file = text();
    } else if (name == "--screenshot") {
      o.screenshot = text();
    } else if (name == "--frames") {
      o.frames = positive("--frames", value());
    } else if (name == "--press") {
      o.presses.push_back(parse_press(value()));
    } else if (name == "--data-dir") {
      o.data_dir = text();
    } else if (name == "--no-save") {
      flag();
      o.no_save = true;
    } else if (name == "--verbose") {
      flag();
      o.verbose = true;
    } else if (name.starts_with("-")) {
      throw OptionError("unknown option " + name);
    } else {
      throw OptionError("unexpected argument '" + name + "'");
    }
  }

  reject_conflicts(o);
  // Must come before the --press check below, which compares with the final count: without
  // --frames, S@60 passes and S@61 is refused.
  if (!o.screenshot.empty() && o.frames == 0) o.frames = kShotFrames;
  if (o.no_save && !o.data_dir.empty()) {
    throw OptionError("--no-save keeps nothing, so --data-dir has no use with it");
  }
  if (!o.presses.empty() && o.screenshot.empty()) {
    throw OptionError("--press works with --screenshot only");
  }
  for (const auto& p : o.presses) {
    // Pictures run frames 1 to o.frames, so a later press would never be sent.
    if (p.frame > o.frames) {
      throw OptionError("--press " + p.key + "@" + std::to_string(p.frame) +
                        " comes after the last frame (" + std::to_string(o.frames) + ")");
    }
  }
  return o;
}

// The numbers in this text are typed by hand: a change to kShotFrames, the default size or the
// --dpi range has to be repeated here.
std::string usage() {
  return R"(usage: yarisma [options]

A quiz in a window or a terminal: twelve questions against the clock, a prize ladder from 500 to 1.000.000
and four jokers.

options:
  --help                 show this text
  --version              show the version
  --fullscreen           play full screen
  --size WxH             window size in pixels (default 1280x720; the window is resizable)
  --dpi N                the screen's pixels per inch, 60 to 960 (default: the display's,
                         160 when it cannot tell; a phone has 320 to 560)
  --seed N               seed the random draws, so that a run can be repeated
  --locale NAME          culture for capital letters, e.g. tr_TR (default: from LANG)
  --font FILE            draw with this TrueType font (also: environment YARISMA_FONT)
  --question-file FILE   show the one question in FILE on the game's boxes
  --screenshot FILE.png  draw without a window, write the last frame as PNG and stop
  --frames N             frames to run: for --screenshot (default 60, 1/60 s each),
                         or stop the window after N frames
  --press KEY@FRAME      with --screenshot: press KEY (as on its button: A, 1, Y, Enter,
                         Esc, in any case) before frame FRAME (repeatable)
  --terminal             play in the terminal (also when no display opens)
  --data-dir DIR         keep records and settings in DIR (default: the platform's place
                         for app data, e.g. ~/.local/share/yarisma; a --screenshot run
                         keeps them only with --data-dir)
  --no-save              keep no records or settings from this run
  --verbose              also print the game's own log lines (what each game kept, a missing
                         sound device) to standard error, not only its errors

controls:
  A B C D, or 1 2 3 4    answer
  the key on a button    the same as tapping it (jokers, closing panels, playing again)
  Esc                    close an advert
  M                      sound off and on (the window only; the terminal has no sound)
  P                      pause, and go on (a lost focus pauses too)
  mouse or touch         tap any button
)";
}

}  // namespace app
