/*
 * Keeps the latest lines, up to kCapacity, and passes each new one to the sink if set.
 */
#include "host/services/log.h"

#include <algorithm>

namespace host {

void Log::info(std::string_view text) {
  add(LogLevel::Info, text);
}

void Log::error(std::string_view text) {
  ++errors_;
  add(LogLevel::Error, text);
}

void Log::add(LogLevel level, std::string_view text) {
  lines_.push_back({level, std::string(text)});
  // Drops the oldest line; errors_ still counts it.
  if (lines_.size() > kCapacity) lines_.pop_front();
  if (sink_) sink_(lines_.back());
}

bool Log::contains(std::string_view text) const {
  // Only a whole Info line still held matches, not a part of one.
  return std::any_of(lines_.begin(), lines_.end(), [&](const LogLine& line) {
    return line.level == LogLevel::Info && line.text == text;
  });
}

void Log::clear() {
  lines_.clear();
  errors_ = 0;
}

}  // namespace host
