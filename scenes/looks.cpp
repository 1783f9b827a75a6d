#include "scenes/looks.h"

#include <algorithm>
#include <set>

#include "host/button.h"
#include "host/engine.h"
#include "host/layout.h"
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
  object().get<host::Label>()->set_text("Kazandığınız para: " + dotted(game->puan));
}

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
    const auto rows = host::layout::rows(
        inner, 0, std::vector<host::layout::Span>(static_cast<std::size_t>(lines), {0, 1}));
    for (auto& e : entries) e->rect().set_scale(0);
    for (std::size_t k = 0; k < order.size(); ++k) {
      const std::size_t row = k / per_row, col = k % per_row;
      // Entries no wider than they read well; the strip spreads them out.
      const float widest = std::max(90.0f, rows[row].h * 4);
      const auto cells = host::layout::columns(
          rows[row], 6, std::vector<host::layout::Span>(per_row, {0, 1, widest}));
      auto& entry = *entries[static_cast<std::size_t>(order[k] - 1)];
      entry.rect().set_scale(1);
      host::layout::place(entry, cells[col]);
    }
  }
}

}  // namespace scenes
