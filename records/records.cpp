/*
 * Turns a player's results into JSON text and back, and recovers when the stored text cannot be
 * used. Text read from the store passes through from_json, which throws at the first thing wrong;
 * load catches that, has the document set aside and hands back defaults. Changes are made in
 * memory by add_result and reach the store only when a caller writes what to_json returns.
 */
#include "records/records.h"

#include <array>
#include <limits>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string_view>

namespace records {

namespace {

using nlohmann::json;

// The names are the stored form, used for both writing and reading: renaming one makes documents
// that already hold it count as damaged.
constexpr std::array<std::pair<Ending, std::string_view>, 4> kEndings{{
    {Ending::None, "none"},
    {Ending::Loss, "loss"},
    {Ending::WalkAway, "walk_away"},
    {Ending::Win, "win"},
}};

std::string_view ending_name(Ending e) {
  for (const auto& [ending, name] : kEndings) {
    if (ending == e) return name;
  }
  return "none";
}

const json& field(const json& doc, const char* name) {
  auto it = doc.find(name);
  if (it == doc.end()) throw std::runtime_error(std::string("no \"") + name + "\"");
  return *it;
}

// The range is tested in 64 bits before narrowing, so 3000000000 for a 32-bit field throws instead
// of wrapping. A number written as 3.0 is a float to the parser and is refused too.
template <class Int>
Int whole(const json& doc, const char* name, Int low) {
  const json& v = field(doc, name);
  if (!v.is_number_integer())
    throw std::runtime_error(std::string("\"") + name + "\" is not a whole number");
  const auto n = v.get<std::int64_t>();
  if (n < low || n > std::numeric_limits<Int>::max()) {
    throw std::runtime_error(std::string("\"") + name + "\" is out of range");
  }
  return static_cast<Int>(n);
}

bool truth(const json& doc, const char* name) {
  const json& v = field(doc, name);
  if (!v.is_boolean())
    throw std::runtime_error(std::string("\"") + name + "\" is not true or false");
  return v.get<bool>();
}

}  // namespace

std::string to_json(const Records& r) {
  const json doc = {
      {"version", kVersion},
      {"sound", r.sound},
      {"best", r.best},
      {"played", r.played},
      {"won", r.won},
      {"last", {{"ending", ending_name(r.last)}, {"amount", r.last_amount}}},
      {"how_to_play_seen", r.how_to_play_seen},
  };
  return doc.dump(2) + "\n";
}

Records from_json(const std::string& text) {
  const json doc = json::parse(text, nullptr, false);
  if (doc.is_discarded()) throw std::runtime_error("not JSON, or cut short");
  if (!doc.is_object()) throw std::runtime_error("not a JSON object");
  // Read before the other fields, so that a newer document is reported as newer, not as lacking a
  // field.
  const int version = whole<int>(doc, "version", 1);
  if (version > kVersion) {
    throw std::runtime_error("written by a newer yarisma (version " + std::to_string(version) +
                             ")");
  }
  Records r;
  r.sound = truth(doc, "sound");
  r.best = whole<std::int32_t>(doc, "best", 0);
  r.played = whole<std::int64_t>(doc, "played", 0);
  r.won = whole<std::int64_t>(doc, "won", 0);
  if (r.won > r.played) throw std::runtime_error("more games won than played");
  const json& last = field(doc, "last");
  if (!last.is_object()) throw std::runtime_error("\"last\" is not an object");
  const json& ending = field(last, "ending");
  if (!ending.is_string()) throw std::runtime_error("\"last.ending\" is not a name");
  bool known = false;
  for (const auto& [e, name] : kEndings) {
    if (ending.get<std::string>() == name) {
      r.last = e;
      known = true;
    }
  }
  if (!known) throw std::runtime_error("\"last.ending\" is not an ending");
  r.last_amount = whole<std::int32_t>(last, "amount", 0);
  // Needs `played` already read: a version 1 document with 3 games played gives true, one with 0
  // gives false.
  r.how_to_play_seen = version < 2 ? r.played > 0 : truth(doc, "how_to_play_seen");
  return r;
}

Records load(host::Store& store, host::Log& log) {
  // Held until return, so reading and setting aside are one step. update() calls this with its own
  // hold on the same document, so holds must nest.
  const auto held = store.hold(kDocument);
  const auto read = store.read(kDocument);
  std::string why;
  if (read.status == host::Store::Read::Status::Missing) return {};
  if (read.status == host::Store::Read::Status::Unreadable) {
    why = read.why;
  } else {
    try {
      return from_json(read.text);
    } catch (const std::exception& e) {
      why = e.what();
    }
  }
  // A document from a newer version also ends up here, since from_json throws for it.
  const auto aside = store.set_aside(kDocument);
  const std::string damaged = "records in " + store.where(kDocument) + " are damaged (" + why + ")";
  if (aside.moved) {
    log.error(damaged + "; kept aside as " + aside.where_or_why + ", starting from fresh records");
  } else {
    log.error(damaged + " and cannot be moved aside (" + aside.where_or_why +
              "); left as they are, playing on with fresh records that are not saved");
  }
  return {};
}

bool add_result(Records& r, Ending how, std::int32_t amount) {
  constexpr auto kMost = std::numeric_limits<std::int64_t>::max();
  if (r.played < kMost) ++r.played;
  // Compared after `played` has grown: 4 won of 4 becomes 5 of 5. With `played` at its limit,
  // `won` can still catch up but never pass it, which from_json insists on.
  if (how == Ending::Win && r.won < r.played) ++r.won;
  r.last = how;
  r.last_amount = amount;
  // Taken before `best` is overwritten. Equalling the best is not better, so a first game that
  // pays 0 returns false.
  const bool better = amount > r.best;
  if (better) r.best = amount;
  return better;
}

}  // namespace records
