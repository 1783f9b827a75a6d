// playbot: plays games headless and checks them after every frame.
//   playbot [--seed S] [--games N] [--from-step K] [--verbose]
// Exits 0 when every game kept every rule, 1 on the first broken one (seed and step printed),
// 2 on a bad command line.

#include <charconv>
#include <chrono>
#include <cstdio>
#include <iostream>
#include <string_view>

#include "tools/playbot/playbot.h"

namespace {

template <class T>
bool parse(std::string_view text, T& out) {
  const auto* end = text.data() + text.size();
  auto [ptr, ec] = std::from_chars(text.data(), end, out);
  return ec == std::errc() && ptr == end;
}

int usage() {
  std::cerr << "usage: playbot [--seed S] [--games N] [--from-step K] [--verbose]\n";
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  playbot::Options options;
  bool verbose = false;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    const bool has_value = i + 1 < argc;
    if (arg == "--verbose") {
      verbose = true;
    } else if (arg == "--seed" && has_value) {
      if (!parse(argv[++i], options.seed)) return usage();
    } else if (arg == "--games" && has_value) {
      if (!parse(argv[++i], options.games) || options.games < 1) return usage();
    } else if (arg == "--from-step" && has_value) {
      if (!parse(argv[++i], options.trace_from) || options.trace_from < 0) return usage();
    } else {
      return usage();
    }
  }
  if (verbose && options.trace_from < 0) options.trace_from = 0;
  if (options.trace_from >= 0) options.trace = &std::cout;

  const auto started = std::chrono::steady_clock::now();
  const playbot::Result result = playbot::play(options);
  const std::chrono::duration<double> took = std::chrono::steady_clock::now() - started;

  std::cout << "playbot --seed " << options.seed << " --games " << options.games << ": "
            << took.count() << " s\n"
            << playbot::summary(result.figures);
  if (result.failure) {
    std::cout.flush();
    std::cerr << playbot::describe(*result.failure) << '\n';
    return 1;
  }
  std::cout << "every rule held after every frame\n";
  return 0;
}
