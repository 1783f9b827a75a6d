#pragma once
// The debug log: one line at a time. Kept in memory (the last kCapacity lines) so tests and the
// play bot can read it, and echoed to a sink that a front-end chooses.

#include <cstddef>
#include <deque>
#include <functional>
#include <string>
#include <string_view>

namespace host {

enum class LogLevel { Info, Error };

struct LogLine {
  LogLevel level;
  std::string text;
};

class Log {
 public:
  static constexpr std::size_t kCapacity = 10000;
  using Sink = std::function<void(const LogLine&)>;

  void info(std::string_view text);   // the game's own debug lines
  void error(std::string_view text);  // errors the engine caught
  void set_sink(Sink sink) { sink_ = std::move(sink); }

  const std::deque<LogLine>& lines() const { return lines_; }
  bool contains(std::string_view text) const;  // an info line equal to text
  std::size_t error_count() const { return errors_; }
  void clear();

 private:
  void add(LogLevel level, std::string_view text);
  std::deque<LogLine> lines_;
  std::size_t errors_ = 0;
  Sink sink_;
};

}  // namespace host
