#include "scenes/quiz_layout.h"

#include <algorithm>

#include "scenes/scene_builders.h"

namespace scenes {

using host::Rect;
using host::Viewport;
using host::layout::Span;
namespace L = host::layout;

namespace {

constexpr float kBanner = 320, kBand = 54;  // the banner's 320x50 dp at the top centre, and air
constexpr float kGap = L::kTouchGap;
constexpr float kTouch = L::kTouch;

float line_h(float size) {
  return size * 1.17f;
}

struct Sizes {
  float u, question, option, joker, clock, winnings, ladder, title, panel_title, panel_text, button;
};

Sizes sizes_for(const Viewport& v) {
  const float u = stage::text_unit(v);
  return {u, 18 * u, 18 * u, 14 * u, 24 * u, 16 * u, 14 * u, 17 * u, 18 * u, 17 * u, 15 * u};
}

void size_texts(QuizStage& s, const Sizes& z) {
  stage::set_text_size(*s.title, z.title, 12);
  stage::set_text_size(*s.timer, z.clock, 14);
  stage::set_text_size(s.question->label, z.question, L::kBodyText);
  for (auto* o : s.options) {
    stage::set_text_size(o->label, z.option, L::kBodyText);
    stage::set_text_size(o->letter, z.option, L::kMinText);
  }
  for (auto* j : s.jokers) stage::set_text_size(j->label, z.joker, L::kMinText);
  stage::set_text_size(*s.winnings, z.winnings, L::kMinText);
  s.winnings->set_bold(true);
  for (auto* l : s.ladder_amounts) stage::set_text_size(*l, z.ladder, L::kMinText);
  for (auto* l : s.ladder_numbers) stage::set_text_size(*l, z.ladder * 0.9f, L::kMinText);
}

float question_min() {
  return 4 * line_h(L::kBodyText) + 10;
}
// Beyond these a box only grows empty: six lines of question, two or three of an option.
float question_max(const Sizes& z) {
  return 6 * line_h(z.question) + 24;
}
float option_max(const Sizes& z) {
  return 2.6f * line_h(z.option) + 16;
}

// The row under the options, which with its two gaps is the band of a first game's line of how
// to answer (place_how_to): `least` dp, and room for the line at its size where there is room.
Span how_to_span(const Sizes& z, float least) {
  return {least, 0.3f, std::max(least, line_h(14 * z.u) + 4 - 2 * kGap)};
}

void place_jokers(QuizStage& s, Rect row) {
  // ÇEKİL stands apart: a slip from SEYİRCİ must not end the game.
  const auto cells =
      L::columns(row, kGap, {{kTouch, 1}, {kTouch, 1}, {kTouch, 1}, {8, 0, 8}, {kTouch, 1}});
  // Narrow jokers have their words in regular letters: a word is never broken inside itself.
  for (auto* j : s.jokers) j->label.set_bold(cells[0].w >= 76);
  stage::place_button(*s.jokers[0], cells[0]);
  stage::place_button(*s.jokers[1], cells[1]);
  stage::place_button(*s.jokers[2], cells[2]);
  stage::place_button(*s.jokers[3], cells[4]);
}

void place_options(QuizStage& s, Rect area, bool two_by_two, float gap = kGap,
                   float column_gap = 2 * kGap) {
  L::place(*s.answers, area);
  if (two_by_two) {
    const auto rows = L::rows(area, gap, {{kTouch, 1}, {kTouch, 1}});
    for (std::size_t r = 0; r < 2; ++r) {
      const auto cols = L::columns(rows[r], column_gap, {{0, 1}, {0, 1}});
      stage::place(*s.options[2 * r], cols[0]);
      stage::place(*s.options[2 * r + 1], cols[1]);
    }
  } else {
    const auto rows = L::rows(area, kGap, std::vector<Span>(4, {kTouch, 1}));
    for (std::size_t i = 0; i < 4; ++i) stage::place(*s.options[i], rows[i]);
  }
}

void place_clock(QuizStage& s, Rect r) {
  L::place(*s.clock, r);
  s.timer->object().rect().set_anchors({});
}

void show_title(QuizStage& s, Rect r, float min_width) {
  // Hidden where there is no room beside the banner (its pulse owns its scale); the stage says
  // the rest.
  s.title->object().set_active(r.w >= min_width);
  if (r.w >= min_width) L::place(s.title->object(), r);
}

Rect banner_gap_left(const Viewport& v, float m) {
  const float left = (v.width - kBanner) / 2;
  return {m, 2, left - m - kGap, kBand - 4};
}

Rect banner_gap_right(const Viewport& v, float m) {
  const float right = (v.width + kBanner) / 2 + kGap;
  return {right, 2, v.width - m - right, kBand - 4};
}

// A panel's box: as wide as reads well, rows at their smallest and a little more, centred, or
// above the options when there is room, so the board shows what happened.
void place_panel(PanelRows& p, const Viewport& v, const Sizes& z, Rect options, float m, float top,
                 float letters_end) {
  const float pad = L::clamp(10 * z.u, 10, 20);
  const float w = std::min(v.width - 2 * m, 330 * z.u);
  const float button_h = std::clamp(40 * z.u, kTouch, 72.0f);
  // The rows at their smallest for a text size `k` times the panel's own.
  float lines = 1;  // times each text row's own lines: more in a narrow box
  const auto height_for = [&](float k) {
    float total = 2 * pad + button_h;
    for (const auto& row : p.rows) {
      const float size = row.label != nullptr ? z.panel_text * row.text_scale * k : 0;
      total +=
          std::max(row.min_dp, row.min_lines * lines * line_h(std::max(size, L::kMinText))) + kGap;
    }
    return total;
  };
  const float above = options.y - kGap - top;
  const float below = v.height - m - (options.y + options.h + kGap);
  const float room = std::max(above, below);
  const float beside = v.width - m - (options.x + options.w + kGap);
  const float tall = v.height - m - top;
  // Clear of the options the board shows what happened (the pick and the right option): a
  // panel takes smaller text first, down to two thirds of its own, to fit beside them. The
  // factor that fits `height`, or 0 when none does.
  const auto shrunk_for = [&](float height) {
    for (float k = 1; k > 0.66f; k -= 0.01f) {
      if (height_for(k) <= height) return k;
    }
    return 0.0f;
  };
  enum class Spot { Middle, Over, Beside, Narrow } spot = Spot::Middle;
  float k = 1;
  if (p.over_options) {
    if (const float fit = shrunk_for(room); fit > 0) {
      spot = Spot::Over;
      k = fit;
    } else if (p.keeps_board && !v.upright() && beside >= 120) {
      // Over the ladder, which a loss has no use for, each text on twice the lines.
      lines = 2;
      if (const float narrow = shrunk_for(tall); narrow > 0) {
        spot = Spot::Beside;
        k = narrow;
      } else {
        lines = 1;
      }
    }
    if (spot == Spot::Middle && p.keeps_board && !v.upright()) {
      // Over the middle half of the options: each keeps its letter or its verdict in sight.
      lines = 2;
      if (const float narrow = shrunk_for(tall); narrow > 0) {
        spot = Spot::Narrow;
        k = narrow;
      } else {
        lines = 1;
      }
    }
  }
  std::vector<Span> spans;
  for (auto& row : p.rows) {
    const float size = row.label != nullptr ? z.panel_text * row.text_scale * k : 0;
    if (row.label != nullptr) {
      stage::set_text_size(*row.label, std::max(size, L::kMinText), L::kMinText);
    }
    const float min =
        std::max(row.min_dp, row.min_lines * lines * line_h(std::max(size, L::kMinText)));
    spans.push_back({min, row.weight});
  }
  const float total = height_for(k);
  // Below `top`: the sound switch stays reachable over every panel.
  float h = std::min(tall, total * 1.2f);
  Rect box{(v.width - w) / 2, std::max(top, (v.height - h) / 2), w, h};
  if (p.beside_options && !v.upright()) {
    // Right of the options' letters, narrower where the screen is short of width (1280x900:
    // a panel as wide as the height allows reached over B and D), though never too narrow to
    // read.
    box.w = std::clamp(v.width - m - kGap - letters_end, std::min(w, 280.0f), w);
    box.x = v.width - m - box.w;
  }
  if (spot == Spot::Over) {
    // Above or below the options, where there is more room.
    box.h = std::min(room, total * 1.2f);
    box.y = above >= below ? options.y - kGap - box.h : options.y + options.h + kGap;
    // As wide as the options it keeps clear of: a long right answer reads on one line.
    if (options.w > box.w) {
      box.x = options.x;
      box.w = options.w;
    }
  } else if (spot == Spot::Beside) {
    box = {v.width - m - beside, top, beside, tall};
  } else if (spot == Spot::Narrow) {
    box.w = std::min(w, options.w / 2);
    box.x = options.x + (options.w - box.w) / 2;
  } else if (p.over_options && above < below) {
    // At its smallest, at the bottom: over the jokers and the ladder rather than the board.
    box.h = std::min(tall, total);
    box.y = v.height - m - box.h;
  }
  L::place(*p.box, box);
  const Rect inside = L::inset(box, pad, pad);
  const Rect content{inside.x, inside.y, inside.w, inside.h - button_h - kGap};
  const auto cells = L::rows(content, kGap, spans);
  for (std::size_t i = 0; i < p.rows.size(); ++i) L::place(*p.rows[i].object, cells[i]);
  if (p.button != nullptr) {
    stage::set_text_size(p.button->label, z.button, L::kMinText);
    const float bw = std::min(inside.w, std::max(200 * z.u, inside.w * 0.6f));
    stage::place_button(*p.button,
                        {box.x + (box.w - bw) / 2, inside.y + inside.h - button_h, bw, button_h});
  }
}

// The audience bars stand at least this tall, so that their heights compare at a glance.
constexpr float kBarMin = 56;

float bar_share_h(const Sizes& z) {
  return line_h(std::max(12.0f, 14 * z.u));
}
float bar_letter_h(const Sizes& z) {
  return line_h(16 * z.u);
}
// The bars' row of the audience panel: each bar's share above it and its letter below.
float bars_min(const Sizes& z) {
  return bar_share_h(z) + kBarMin + bar_letter_h(z) + 2 * 4;
}

void place_bars(QuizStage& s, const Sizes& z) {
  if (s.bars == nullptr) return;
  const Rect area = L::canvas_rect(*s.bars);
  const auto cols = L::columns(area, kGap * 2, std::vector<Span>(s.bar_columns.size(), {0, 1}));
  for (std::size_t i = 0; i < s.bar_columns.size(); ++i) {
    const float share = bar_share_h(z), letter = bar_letter_h(z);
    const auto parts = L::rows(cols[i], 4, {{share, 0}, {kBarMin, 1}, {letter, 0}});
    for (std::size_t k = 0; k < 3; ++k) L::place(*s.bar_columns[i][k], parts[k]);
    if (auto l = s.bar_columns[i][0]->get<host::Label>()) {
      stage::set_text_size(*l, 14 * z.u, L::kMinText);
    }
    if (auto l = s.bar_columns[i][2]->get<host::Label>()) {
      stage::set_text_size(*l, 16 * z.u, L::kMinText);
    }
  }
}

void place_speaker_at(QuizStage& s, Rect r) {
  if (s.speaker == nullptr) return;
  const float side = std::min({r.w, r.h, 72.0f});
  place_speaker(*s.speaker, {r.x + (r.w - side) / 2, r.y + (r.h - side) / 2, side, side});
}

// The safe-amount notice, over the winnings line it speaks of: the new question and its
// countdown stay in sight, and no control is covered.
void place_notice(QuizStage& s, const Sizes& z, Rect winnings) {
  if (s.notice == nullptr) return;
  stage::set_text_size(*s.notice, std::min(22 * z.u, winnings.h / 1.17f), L::kMinText);
  L::place(s.notice->object(), winnings);
}

// A first game's line of how to answer: in the band between the options and what lies below
// them, clear of both. The band holds a line of 12 sp or more: upright and sideways-low it is
// the 24 dp or more ÇEKİL keeps from the options; sideways, a row of its own.
void place_how_to(QuizStage& s, const Sizes& z, Rect options, float below) {
  if (s.how_to == nullptr) return;
  constexpr float kClear = 1;  // off the options' outlines and the row below
  const float top = options.y + options.h + kClear;
  const Rect band{options.x, top, options.w, std::max(0.0f, below - kClear - top)};
  stage::set_text_size(*s.how_to, std::max(L::kMinText, std::min(14 * z.u, band.h / 1.17f)),
                       L::kMinText);
  L::place(s.how_to->object(), band);
}

void place_common(QuizStage& s, const Viewport& v, const Sizes& z, Rect options, float m) {
  L::place(*s.root, {0, 0, v.width, v.height});
  // Panels stay below the banner and the sound switch.
  float top = kBand;
  if (s.speaker != nullptr) {
    const Rect sp = L::canvas_rect(*s.speaker);
    top = std::max(top, sp.y + sp.h + kGap);
  }
  float letters_end = 0;
  for (const auto* option : s.options) {
    const Rect r = L::canvas_rect(option->letter.object());
    letters_end = std::max(letters_end, r.x + r.w);
  }
  for (auto& p : s.panels) {
    for (auto& row : p.rows) {
      if (row.object == s.bars) row.min_dp = bars_min(z);
    }
    place_panel(p, v, z, options, m, top, letters_end);
  }
  place_bars(s, z);
  if (s.pause != nullptr) {
    stage::place_pause({*s.pause, *s.pause_title, *s.pause_text}, v);
  }
}

void upright(QuizStage& s, const Viewport& v) {
  const Sizes z = sizes_for(v);
  size_texts(s, z);
  const float m = L::clamp(v.width * 0.03f, 8, 32);
  const Rect area{m, kBand, v.width - 2 * m, v.height - kBand - m};
  const bool wide = area.w >= 560;
  const float options_min = wide ? 2 * kTouch + kGap : 4 * kTouch + 3 * kGap;
  const float options_max = wide ? 2 * option_max(z) + kGap : 4 * option_max(z) + 3 * kGap;
  const auto rows = L::rows(area, kGap,
                            {{kTouch, 0.3f, 64 * z.u},
                             {6, 0, 6 + 4 * z.u},
                             {question_min(), 3, question_max(z)},
                             {options_min, 1.5f, options_max},
                             how_to_span(z, 8),  // ÇEKİL keeps 24 dp from the options
                             {kTouch, 0.5f, 64 * z.u},
                             {line_h(z.winnings), 0.2f, 44 * z.u},
                             {56, 0.5f, 96 * z.u}});
  const auto head = L::columns(
      rows[0], kGap, {{0, 3}, {kTouch, 0, kTouch}, {64, 1, std::max(64.0f, rows[0].h * 1.8f)}});
  show_title(s, head[0], 0);
  s.title->set_align(host::Align::Left);
  place_speaker_at(s, head[1]);
  place_clock(s, head[2]);
  L::place(*s.bar, rows[1]);
  stage::place(*s.question, rows[2]);
  place_options(s, rows[3], wide);
  place_how_to(s, z, rows[3], rows[5].y);
  place_jokers(s, rows[5]);
  L::place(s.winnings->object(), rows[6]);
  place_notice(s, z, rows[6]);
  s.ladder->show_strip(rows[7], area);
  place_common(s, v, z, rows[3], m);
}

void sideways(QuizStage& s, const Viewport& v) {
  const Sizes z = sizes_for(v);
  size_texts(s, z);
  const float m = L::clamp(v.height * 0.02f, 8, 24);
  const float lw = L::clamp(v.width * 0.22f, 140, 320);
  const float lx = v.width - m - lw;
  const float ladder_top = lx - kGap >= (v.width + kBanner) / 2 ? m : kBand;
  s.ladder->show_column({lx, ladder_top, lw, v.height - ladder_top - m});
  const Rect area{m, kBand, lx - kGap - m, v.height - kBand - m};
  show_title(s, banner_gap_left(v, m), 120);
  s.title->set_align(host::Align::Left);
  // Where room is short, the band of a first game's line under the options comes out of the
  // air around the countdown's bar, not out of the options' room.
  // Where there is room the bar keeps its gaps: a terminal's row then holds the bar alone.
  const float band = line_h(L::kMinText) + 2.5f,
              air = v.height >= 600 ? kGap : (3 * kGap - band) / 2;
  const auto rows = L::rows(area, 0,
                            {{kTouch, 0.5f, 64 * z.u},
                             {air},
                             {6, 0, 6 + 4 * z.u},
                             {air},
                             {question_min(), 3, question_max(z)},
                             {kGap},
                             {2 * kTouch + kGap, 2.4f, 2 * option_max(z) + kGap},
                             {band, 0.3f, std::max(band, line_h(14 * z.u) + 2)},
                             {line_h(z.winnings), 0.3f, 44 * z.u}});
  // ÇEKİL keeps 24 dp or more from the sound switch as from the jokers.
  const auto top = L::columns(
      rows[0], kGap, {{4 * kTouch + 4 * kGap, 4}, {8, 0, 8}, {kTouch, 0.1f, 64}, {64, 0.6f, 150}});
  place_jokers(s, top[0]);
  place_speaker_at(s, top[2]);
  place_clock(s, top[3]);
  L::place(*s.bar, rows[2]);
  stage::place(*s.question, rows[4]);
  place_options(s, rows[6], true);
  place_how_to(s, z, rows[6], rows[8].y);
  L::place(s.winnings->object(), rows[8]);
  place_notice(s, z, rows[8]);
  place_common(s, v, z, rows[6], m);
}

void sideways_low(QuizStage& s, const Viewport& v) {
  const Sizes z = sizes_for(v);
  size_texts(s, z);
  const float m = 8, gap = 5;
  const Rect area{m, kBand, v.width - 2 * m, v.height - kBand - m};
  show_title(s, {}, 1);
  const Rect left = banner_gap_left(v, m), right = banner_gap_right(v, m);
  place_clock(s, {left.x, left.y, std::min(left.w, 80.0f), left.h - 4});
  place_speaker_at(s, {right.x + right.w - std::min(right.w, 56.0f), right.y,
                       std::min(right.w, 56.0f), right.h});
  L::place(*s.bar, {m, kBand - 5, area.w, 4});  // under the banner, across the screen
  const auto rows = L::rows(area, gap,
                            {{question_min() - 9.5f, 3, question_max(z)},
                             {2 * kTouch + kGap, 0.2f, 2 * option_max(z) + kGap},
                             {14, 0, 14},  // ÇEKİL keeps 24 dp from the options
                             {kTouch, 0, 60}});
  stage::place(*s.question, rows[0]);
  place_options(s, rows[1], true, kGap, 10);  // every dp of width for the options' text
  place_how_to(s, z, rows[1], rows[3].y);
  // The ladder strip left of the jokers: ÇEKİL at the other end has only text beside it.
  const auto bottom = L::columns(rows[3], kGap, {{56, 0.4f, 120}, {4 * 60 + 40, 1.4f}, {100, 1}});
  // Too narrow for its words in bold: in regular letters, a word is never broken inside itself.
  if (bottom[2].w < 112) s.winnings->set_bold(false);
  s.ladder->show_strip(bottom[0], area);
  place_jokers(s, bottom[1]);
  L::place(s.winnings->object(), bottom[2]);
  place_notice(s, z, bottom[2]);
  place_common(s, v, z, rows[1], m);
}

}  // namespace

void add_quiz_layout(host::Layout& layout, std::shared_ptr<QuizStage> stage) {
  layout.add(
      "upright", [](const Viewport& v) { return v.upright(); },
      [stage](const Viewport& v) { upright(*stage, v); });
  layout.add(
      "sideways, low", [](const Viewport& v) { return v.height < 400; },
      [stage](const Viewport& v) { sideways_low(*stage, v); });
  layout.add("sideways", {}, [stage](const Viewport& v) { sideways(*stage, v); });
}

}  // namespace scenes
