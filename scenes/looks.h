#pragma once
// Presentation components of the quiz stage. They read the game and its widgets and change only
// how things look (colours, marks, key hints, where ladder entries sit), never the game's state.
//
// (The looks every stage box has, ReadableText, KeyHint and OptionLook, are in stage.h.)
//   WalkAwayAmount  the walk-away panel's amount and its message
//   LadderStrip     the prize ladder as a compact strip (or the whole ladder, on a tap)

#include <string>
#include <vector>

#include "game/yonetici2.h"
#include "host/core/component.h"
#include "host/core/geometry.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace scenes {

// An amount as the ladder writes it: 30000 -> "30.000".
std::string dotted(long amount);

// The walk-away panel's amount, written as the game writes its winnings, and its message:
// congratulations only for a prize.
class WalkAwayAmount : public host::Component {
 public:
  host::Ref<yonetici2> game;
  host::Ref<host::Label> message;
  void update() override;
};

class LadderStrip : public host::Component {
 public:
  host::Ref<yonetici2> game;
  std::vector<host::Ref<host::Object>> entries;  // level 1 first
  host::Ref<host::Object> marker;                // the glow on the level in play

  // Set by the scene's layout: the whole ladder as a column in `full`, or a strip of the
  // levels that matter in `strip` with the whole ladder in `open` on a tap.
  void show_column(host::Rect full);
  void show_strip(host::Rect strip, host::Rect open);

  LadderStrip();
  void update() override;
  bool is_open() const { return open_; }
  bool is_strip() const { return strip_mode_; }

 private:
  void arrange();
  static void show_entry(host::Object& entry, int level, bool column);
  bool strip_mode_ = false, open_ = false;
  host::Rect full_, strip_, open_rect_;
  int level_ = -1;
};

}  // namespace scenes
