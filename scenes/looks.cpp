#include "scenes/looks.h"

#include <algorithm>
#include <set>

#include "game/facts.h"
#include "game/levels.h"
#include "host/core/engine.h"
#include "host/widgets/button.h"
#include "host/widgets/layout.h"
#include "scenes/ladder_marker.h"
#include "scenes/stage.h"

namespace scenes {

std::string dotted(long amount) {
  std::string digits = std::to_string(amount < 0 ? -amount : amount), out;
  for (std::size_t i = 0; i < digits.size(); ++i) {
    if (i > 0 && (digits.size() - i) % 3 == 0) out += '.';
    out += digits[i];
  }
  return amount < 0 ? "-" + out : out;
}

void WalkAwayAmount::update() {
  object().get<host::Label>()->set_text(::game::kWinningsLead + std::to_string(game->puan));
  if (message) {
    message->set_text(game->puan > 0 ? "Ödülünüzü alıp yarışmadan çekildiniz. Tebrikler!"
                                     : "Ödül kazanmadan yarışmadan çekildiniz.");
  }
}

namespace {

std::string strip_text(int level) {
  return std::to_string(level) + " · " + levels::ladder_label(level);
}

std::size_t letters(const std::string& utf8) {
  return static_cast<std::size_t>(
      std::count_if(utf8.begin(), utf8.end(), [](char c) { return (c & 0xC0) != 0x80; }));
}

}  // namespace

LadderStrip::LadderStrip() {
  expose("ac_kapa", [this] {
    if (!strip_mode_) return;
    open_ = !open_;
    arrange();
  });
}

void LadderStrip::show_column(host::Rect full) {
  strip_mode_ = false;
  open_ = false;
  full_ = full;
  arrange();
}

void LadderStrip::show_strip(host::Rect strip, host::Rect open) {
  strip_mode_ = true;
  strip_ = strip;
  open_rect_ = open;
  arrange();
}

void LadderStrip::update() {
  if (game->hangi != level_) arrange();
}

void LadderStrip::arrange() {
  level_ = game ? game->hangi : 1;
  auto& ladder = object();
  if (auto button = ladder.get<host::Button>()) button->interactable = strip_mode_;
  const bool column = !strip_mode_ || open_;
  const host::Rect box = !strip_mode_ ? full_ : open_ ? open_rect_ : strip_;
  host::layout::place(ladder, box);
  for (std::size_t i = 0; i < entries.size(); ++i)
    show_entry(*entries[i], static_cast<int>(i) + 1, column);
  if (marker) {
    // Pointed beside the column's left-aligned numbers; a strip's text sits in the middle of
    // its cell, so the light fills the cell whole.
    if (auto image = marker->get<host::Image>()) {
      image->set_shape(column ? host::Shape::Hexagon : host::Shape::Rounded);
    }
    if (auto light = marker->get<LadderMarker>()) light->overhang = column ? 4.0f : 0.0f;
  }
  const auto n = entries.size();
  if (column) {
    // Level 1 at the bottom, as on the studio's board.
    const float pad = std::clamp(box.w * 0.04f, 4.0f, 12.0f);
    const auto cells = host::layout::rows(host::layout::inset(box, pad, pad), 0,
                                          std::vector<host::layout::Span>(n, {0, 1}));
    for (std::size_t i = 0; i < n; ++i) {
      entries[i]->rect().set_scale(1);
      host::layout::place(*entries[i], cells[n - 1 - i]);
    }
  } else {
    // The level in play, the next two, the safe amounts and the top prize, as many of them as
    // the strip holds (each wants about 80 x 22 dp), in that order of need.
    const int count = static_cast<int>(n);
    const int level = std::clamp(level_, 1, count);
    const float pad = 4;
    const host::Rect inner = host::layout::inset(box, pad, pad);
    const int cols = std::max(1, static_cast<int>(inner.w / 80));
    const int lines = std::clamp(static_cast<int>(inner.h / 22), 1, 2);
    std::vector<int> wanted{level, level + 1, level + 2, count, 7, 2};
    std::set<int> shown;
    for (int l : wanted) {
      if (l >= 1 && l <= count && static_cast<int>(shown.size()) < cols * lines) shown.insert(l);
    }
    const std::vector<int> order(shown.begin(), shown.end());
    const std::size_t per_row =
        (order.size() + static_cast<std::size_t>(lines) - 1) / static_cast<std::size_t>(lines);
    // One grid of columns for every line, so that the lines' entries stand in columns; each
    // column as wide as its longest entry wants, so that the top prize does not shrink alone.
    std::vector<host::layout::Span> widths(per_row, {0, 1});
    for (std::size_t k = 0; k < order.size(); ++k) {
      auto& weight = widths[k % per_row].weight;
      weight = std::max(weight, static_cast<float>(letters(strip_text(order[k]))));
    }
    const auto rows = host::layout::rows(
        inner, 4, std::vector<host::layout::Span>(static_cast<std::size_t>(lines), {0, 1}));
    for (auto& e : entries) e->rect().set_scale(0);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const auto cells = host::layout::columns(rows[k / per_row], 10, widths);
      auto& entry = *entries[static_cast<std::size_t>(order[k] - 1)];
      entry.rect().set_scale(1);
      host::layout::place(entry, cells[k % per_row]);
    }
  }
}

void LadderStrip::show_entry(host::Object& entry, int level, bool column) {
  // The column reads as a table: numbers on the left, amounts on the right. A strip's cell holds
  // both in one line, "7 · 15.000", in the amount's colour, so that no number stands nearer the
  // next cell's amount than its own.
  auto amount = entry.get<host::Label>();
  if (!amount) return;
  amount->set_text(column ? levels::ladder_label(level) : strip_text(level));
  amount->set_align(column ? host::Align::Right : host::Align::Center);
  for (const auto& child : entry.children()) {
    if (child->get<host::Label>()) child->rect().set_scale(column ? 1.0f : 0.0f);  // the number
  }
}

}  // namespace scenes
