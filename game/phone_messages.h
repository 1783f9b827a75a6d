#pragma once
// What the phone friend may say at each level. The friend grows less sure as the levels rise.

#include <functional>
#include <string>
#include <vector>

namespace phone {

struct Options {
  const std::string& a;
  const std::string& b;
  const std::string& c;
  const std::string& d;
  const std::string& answer;
};

using Upper = std::function<std::string(const std::string&)>;

// Levels 1 and 2: the one message the friend gives, no choice.
std::string fixed_message(int level, const Options& o);

// Levels 3 to 12: the messages one of which is picked at random, in pick order.
std::vector<std::string> candidates(int level, const Options& o, const Upper& upper);

}  // namespace phone
