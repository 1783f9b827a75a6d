// The game's own scenes in the terminal: what a player must be able to read, at the smallest
// screen the stage is laid for and at larger ones. Texts come from the scene itself, so the
// checks follow its wording.

#include <gtest/gtest.h>

#include <algorithm>
#include <sstream>

#include "content/question_records.h"
#include "host/terminal/grid.h"
#include "host/terminal/painter.h"
#include "host/terminal/palette.h"
#include "host/terminal/text.h"
#include "scenes/names.h"
#include "scenes/scenes.h"
#include "tests/game/quiz_fixture.h"

namespace {

using host::Rect;
using host::terminal::Screen;

// The smallest, one of 28 rows (a joker keeps one row inside its frame, the countdown's bar a
// row between boxes), one of 30 (a sideways panel as wide as the height allows would reach over
// the options' letters) and a roomy one.
constexpr std::pair<int, int> kSizes[] = {{80, 24}, {90, 28}, {80, 30}, {120, 40}};

class QuizScreenTest : public QuizTest {
 protected:
  // As the terminal draws it: the scene laid out for a screen of these cells first.
  Screen draw(int cols, int rows) {
    engine().set_viewport(host::terminal::viewport_of(cols, rows));
    Screen screen(cols, rows);
    host::terminal::draw_scene(engine(), screen);
    return screen;
  }

  // The texts of the labels a player can see below `root` (the whole scene when null).
  std::vector<std::string> shown_texts(host::Object* root = nullptr) {
    std::vector<std::string> texts;
    auto visit = [&](host::Object& o) {
      auto label = o.get<host::Label>();
      if (label && !label->text().empty() && o.active_in_hierarchy())
        texts.push_back(label->text());
    };
    if (root != nullptr) {
      root->walk(visit);
    } else {
      engine().for_each_object(visit);
    }
    return texts;
  }

  // Every word of `text` shows on the screen, and nothing is cut short anywhere.
  static void expect_whole(const Screen& screen, const std::string& text) {
    const std::string shown = screen.text();
    std::istringstream words(text);
    for (std::string w; words >> w;) {
      EXPECT_NE(shown.find(w), std::string::npos) << "'" << w << "' of '" << text << "'\n" << shown;
    }
    EXPECT_EQ(shown.find(host::terminal::kEllipsis), std::string::npos) << shown;
  }

  // `text` shows whole on one row.
  static void expect_line(const Screen& screen, const std::string& text) {
    bool found = false;
    for (int r = 0; r < screen.rows() && !found; ++r) {
      found = screen.row_text(r).find(text) != std::string::npos;
    }
    EXPECT_TRUE(found) << "'" << text << "' is not on one row\n" << screen.text();
  }

  // Nothing of the stage shows beside the open panel: its dim has cleared the cells.
  // The cells of the screen as the scene was laid out for it.
  static host::terminal::Grid grid_of(const Screen& screen, host::Engine& engine) {
    return {screen.cols(), screen.rows(), {engine.viewport().width, engine.viewport().height}};
  }

  // The stage below a panel is dimmed, not gone: what the panel leaves uncovered can be read.
  static void expect_dimmed(const Screen& screen, host::Object& panel_box) {
    // White at most, through the panel's dimming.
    const float brightest = 1.01f - panel_box.parent()->get<host::Image>()->color().a;
    const auto box = grid_of(screen, panel_box.engine()).cells_of(panel_box.rect().world_rect());
    for (int r = 0; r < screen.rows(); ++r) {
      for (int c = 0; c < box.col; ++c) {
        ASSERT_LT(host::terminal::luminance(screen.at(c, r).bg), brightest)
            << "not dimmed at " << c << "," << r << "\n"
            << screen.text();
      }
    }
  }

  void play_for(float seconds) { driver.run_for(seconds, kFrame); }
};

// With the keys written on the buttons, as a terminal shows them from the start; at 28 and 30
// rows a joker keeps one row inside its frame, and the sound button's ring is four cells wide
// with its cone on a side at 100x30 and 132x30.
TEST_F(QuizScreenTest, TheStageReadsWhole) {
  engine().note_keyboard();
  driver.step(kFrame);
  constexpr std::pair<int, int> sizes[] = {{80, 24},  {90, 28},  {80, 30},  {100, 30},
                                           {132, 30}, {120, 40}, {160, 24}, {160, 50}};
  for (const auto& [cols, rows] : sizes) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    const auto screen = draw(cols, rows);
    for (const auto& text : shown_texts()) expect_whole(screen, text);
    // What the player reads at a glance stays on one row.
    expect_line(screen, game().timer_txt->text());
    expect_line(screen, game().txt_puan->text());
    for (const auto& amount : game().paralar) expect_line(screen, amount->text());
    // The countdown's bar, full at the start: not lost under a neighbour's row.
    EXPECT_NE(screen.text().find("██████████"), std::string::npos) << "no countdown bar\n"
                                                                   << screen.text();
    // The sound button's cone, inside its ring of four cells.
    EXPECT_NE(screen.text().find("◀"), std::string::npos) << "no cone\n" << screen.text();
    // A first game's line of how to answer, on its own row: no cell of it is another's.
    auto* how_to = driver.find(scenes::names::kHowToPlay);
    ASSERT_NE(how_to, nullptr);
    expect_line(screen, how_to->get<host::Label>()->text());
    const auto grid = grid_of(screen, engine());
    const auto line = grid.cells_of(how_to->rect().world_rect());
    engine().for_each_shown([&](host::Object& o) {
      if (&o == how_to || (!o.get<host::Label>() && !o.get<host::Image>())) return;
      const auto cells = grid.cells_of(o.rect().world_rect());
      if (cells == grid.all()) return;  // the backdrop
      EXPECT_TRUE(line.intersect(cells).empty()) << "how to play shares cells with " << o.name();
    });
  }
}

// The banner takes the whole top row, where the window's leaves room beside it: the title laid
// out beside it reads in the row below.
TEST_F(QuizScreenTest, TheTitleReadsBelowTheBanner) {
  const auto* title = driver.find("Baslik");
  ASSERT_NE(title, nullptr);
  const std::string text = title->get<host::Label>()->text();
  for (const auto& [cols, rows] : kSizes) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    engine().set_viewport(host::terminal::viewport_of(cols, rows));
    Screen screen(cols, rows);
    host::terminal::draw_scene(engine(), screen, nullptr, host::terminal::below_banner(screen).row);
    host::terminal::draw_banner(screen, "REKLAM METNİ");
    EXPECT_NE(screen.row_text(1).find(text), std::string::npos) << screen.text();
  }
}

// Between the jokers and the question the layout leaves the countdown's bar less than a row of
// air at 28 to 32 rows, so the bar and a frame's line round into one row: the bar keeps a row of
// its own, whole, and the frames above and below it stay closed.
TEST_F(QuizScreenTest, TheCountdownBarHasARowOfItsOwn) {
  constexpr std::pair<int, int> sizes[] = {{80, 24},  {90, 28},  {80, 30},  {100, 30}, {132, 30},
                                           {100, 32}, {120, 40}, {160, 50}, {160, 24}};
  const std::vector<std::string> kEighths{"▏", "▎", "▍", "▌", "▋", "▊", "▉", "█"};
  const auto eighths_in = [&](const std::string& glyph) {
    const auto at = std::find(kEighths.begin(), kEighths.end(), glyph);
    return at == kEighths.end() ? 0 : static_cast<int>(at - kEighths.begin()) + 1;
  };
  play_for(2);  // run out in part: the row shows the bar and the room it has left
  const auto& bar = *game().timer_bar;
  ASSERT_LT(bar.fill(), 0.95f);
  for (const auto& [cols, rows] : sizes) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    const auto screen = draw(cols, rows);
    const auto span = grid_of(screen, engine()).cells_of(bar.object().rect().world_rect());
    int row = -1;
    for (int r = 0; r < screen.rows(); ++r) {
      for (int c = span.col; c < span.right(); ++c) {
        if (eighths_in(screen.at(c, r).glyph) == 0) continue;
        ASSERT_TRUE(row == -1 || row == r) << "the bar in rows " << row << " and " << r << "\n"
                                           << screen.text();
        row = r;
      }
    }
    ASSERT_NE(row, -1) << "no countdown bar\n" << screen.text();
    int shown = 0;
    std::string other;  // the first glyph in the bar's cells that is not of it
    for (int c = span.col; c < span.right(); ++c) {
      const std::string& glyph = screen.at(c, row).glyph;
      shown += eighths_in(glyph);
      if (other.empty() && eighths_in(glyph) == 0 && glyph != " ") other = glyph;
    }
    EXPECT_NEAR(shown, bar.fill() * static_cast<float>(span.cols * 8), 1) << screen.text();
    EXPECT_EQ(other, "") << "a frame in the bar's row\n" << screen.text();
    // Up and down its first column, the next thing drawn is a frame's closing and opening corner.
    const auto next = [&](int step) {
      for (int r = row + step; r >= 0 && r < screen.rows(); r += step) {
        if (screen.at(span.col, r).glyph != " ") return screen.at(span.col, r).glyph;
      }
      return std::string();
    };
    EXPECT_TRUE(next(-1) == "╰" || next(-1) == "└") << next(-1) << "\n" << screen.text();
    EXPECT_TRUE(next(1) == "╱" || next(1) == "╭" || next(1) == "┌") << next(1) << "\n"
                                                                    << screen.text();
  }
}

TEST_F(QuizScreenTest, EveryQuestionOfTheBankFitsItsBoxes) {
  for (const auto& [cols, rows] : kSizes) {
    for (int level = 1; level <= 12; ++level) {
      for (const auto& record : level_records(level)) {
        game().soru_txt->set_text(std::string(record.soru));
        game().sorua_txt->set_text(std::string(record.a));
        game().sorub_txt->set_text(std::string(record.b));
        game().soruc_txt->set_text(std::string(record.c));
        game().sorud_txt->set_text(std::string(record.d));
        const auto screen = draw(cols, rows);
        SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
        for (auto text : {record.soru, record.a, record.b, record.c, record.d}) {
          expect_whole(screen, std::string(text));
        }
        if (HasFailure()) return;
      }
    }
  }
}

TEST_F(QuizScreenTest, PanelsReadWholeOverADimmedStage) {
  struct Case {
    const char* name;
    std::function<void()> act;
    std::function<host::Ref<host::Object>()> panel;
  };
  const Case cases[] = {
      {"phone",
       [&] {
         press_key("T");
         play_for(1);
       },
       [&] { return game().telefon_panel; }},
      {"audience",
       [&] {
         press_key("S");
         play_for(0.2f);
       },
       [&] { return game().seyirci_panel; }},
      {"walk away",
       [&] {
         press_key("K");
         play_for(0.2f);
       },
       [&] { return game().cekiliyorum_pnl; }},
      {"a wrong answer",
       [&] {
         answer(false);
         play_for(0.2f);
       },
       [&] { return game().kayipettin_pnl; }},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    engine().load_scene_now(scenes::kQuizScene);
    driver.step(kFrame);
    c.act();
    auto& panel = *c.panel();
    ASSERT_TRUE(panel.active_in_hierarchy());
    auto& box = *panel.children().at(0);
    for (const auto& [cols, rows] : kSizes) {
      const auto screen = draw(cols, rows);
      const auto texts = shown_texts(&box);
      ASSERT_FALSE(texts.empty());
      expect_line(screen, texts.front());  // the heading
      for (const auto& text : texts) expect_whole(screen, text);
      expect_dimmed(screen, box);
      // Beside the friend's message and the audience's bars, the options stay in sight.
      if (panel.name() == "TelefonPaneli" || panel.name() == "SeyirciPaneli") {
        for (const char* letter : {"A:", "B:", "C:", "D:"}) {
          EXPECT_NE(screen.text().find(letter), std::string::npos)
              << letter << " at " << cols << "x" << rows << "\n"
              << screen.text();
        }
      }
    }
  }
}

TEST_F(QuizScreenTest, AudienceBarsStandAsTallAsTheirShares) {
  press_key("S");
  play_for(0.2f);
  const auto screen = draw(80, 24);
  const std::vector<std::string> kEighths{"▁", "▂", "▃", "▄", "▅", "▆", "▇", "█"};
  for (const auto& bar : game().barlar) {
    // Each cell of the bar's column holds eighths; their sum is the bar's height.
    const Rect r = bar->object().rect().world_rect();
    const auto cells = grid_of(screen, engine()).cells_of(r);
    int eighths = 0, room = 0;
    for (int row = cells.row; row < cells.bottom(); ++row) {
      const std::string& g = screen.at(cells.col + cells.cols / 2, row).glyph;
      if (g == "─") continue;  // the well's frame
      room += 8;
      for (std::size_t k = 0; k < kEighths.size(); ++k) {
        if (g == kEighths[k]) eighths += static_cast<int>(k) + 1;
      }
    }
    EXPECT_NEAR(eighths, bar->fill() * static_cast<float>(room), 0.5f) << bar->fill();
  }
}

TEST_F(QuizScreenTest, TheWinScreenReadsWholeWithItsButtonsSideBySide) {
  engine().load_scene_now(scenes::kWinScene);
  driver.step(kFrame);
  for (const auto& [cols, rows] : kSizes) {
    const auto screen = draw(cols, rows);
    const auto texts = shown_texts();
    ASSERT_GE(texts.size(), 3u);
    for (const auto& text : texts) expect_whole(screen, text);
    const auto grid = grid_of(screen, engine());
    const auto again = grid.cells_of(driver.object("TekrarOyna").rect().world_rect());
    const auto quit = grid.cells_of(driver.object("Cikis").rect().world_rect());
    EXPECT_EQ(again.row, quit.row) << cols << "x" << rows << "\n" << screen.text();
    EXPECT_EQ(again.rows, quit.rows);
    EXPECT_EQ(again.cols, quit.cols);
    EXPECT_LE(again.right(), quit.col);
  }
}

}  // namespace

// Without colours the board still says what happened: the verdict in words on the pick and on
// the right option, kept after a loss, and a sign on the rung in play. On each of the four
// options: a verdict sits on its box's top edge, which rounds onto the frame's row or the row
// above it depending on the option's row.
TEST_F(QuizScreenTest, VerdictsAndTheRungInPlayReadWithoutColour) {
  for (const auto& [cols, rows] : kSizes) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    for (std::size_t slot = 0; slot < 4; ++slot) {
      // Games until this option is the right one; the one after it is the pick.
      for (int games = 0;; ++games) {
        ASSERT_LT(games, 60) << "option " << slot << " is never right";
        engine().load_scene_now(scenes::kQuizScene);
        driver.step(kFrame);
        if (game::is_right(game(), game().cevap_buttonlari.at(slot)->object())) break;
      }
      expect_line(draw(cols, rows), "▶1");
      const auto right = game().cevap_buttonlari.at(slot);
      const auto pick = game().cevap_buttonlari.at((slot + 1) % 4);
      engine().tap(pick);
      driver.step(kFrame);
      run_until([&] { return engine().routine_count() == 0; });
      play_for(0.5f);
      ASSERT_TRUE(game().ended());
      const auto screen = draw(cols, rows);
      const auto grid = grid_of(screen, engine());
      for (const auto& [button, word] :
           {std::pair{pick, "✗ YANLIŞ"}, std::pair{right, "✓ DOĞRU"}}) {
        const auto box = grid.cells_of(button->object().rect().world_rect());
        bool found = false;
        for (int r = box.row; r < box.bottom(); ++r) {
          std::string inside;
          for (int c = box.col; c < box.right(); ++c) inside += screen.at(c, r).glyph;
          found = found || inside.find(word) != std::string::npos;
        }
        EXPECT_TRUE(found) << word << " is not on option " << button->object().name() << "\n"
                           << screen.text();
      }
    }
  }
}

// The terminal keeps its last frame and draws it again only where the engine says the picture
// changed, and not under the banner: through a countdown, the title's opening beats, panels
// opening and closing, a pause and a loss, each frame drawn in part must be the frame drawn
// whole.
TEST_F(QuizScreenTest, AFrameDrawnOnlyWhereItChangedIsTheWholeFrame) {
  // The front-end's memory of its frames comes along with the frames drawn in part.
  host::terminal::PaintMemory memory;
  const auto whole = [&](int cols, int rows, host::terminal::PaintMemory* kept = nullptr) {
    Screen screen(cols, rows);
    if (kept != nullptr) kept->forget_thin();
    host::terminal::draw_scene(engine(), screen, kept, host::terminal::below_banner(screen).row);
    host::terminal::draw_help(screen);
    host::terminal::draw_banner(screen, "REKLAM METNİ");
    return screen;
  };
  // And where the countdown's bar and the boxes round it share a row, which moves one of them.
  constexpr std::pair<int, int> sizes[] = {{80, 24},  {90, 28},  {80, 30},  {100, 30},
                                           {132, 30}, {120, 40}, {160, 24}, {160, 50}};
  for (const auto& [cols, rows] : sizes) {
    SCOPED_TRACE(std::to_string(cols) + "x" + std::to_string(rows));
    engine().set_viewport(host::terminal::viewport_of(cols, rows));
    engine().load_scene_now(scenes::kQuizScene);
    driver.step(kFrame);
    Screen picture = whole(cols, rows, &memory);
    engine().picture_drawn();
    int in_part = 0;
    const auto frames = [&](float seconds) {
      for (float t = 0; t < seconds; t += kFrame) {
        driver.step(kFrame);
        if (!engine().picture_changed()) continue;
        const Screen expected = whole(cols, rows);
        if (engine().changed_everywhere() || engine().changed_areas().empty()) {
          picture = whole(cols, rows, &memory);
        } else {
          ++in_part;
          auto cells = host::terminal::cells_changed(
              picture, {engine().viewport().width, engine().viewport().height},
              engine().changed_areas(), &memory);
          for (auto& c : cells) c = c.intersect(host::terminal::below_banner(picture));
          picture.limit_to(cells);
          host::terminal::draw_scene(engine(), picture, &memory,
                                     host::terminal::below_banner(picture).row);
          host::terminal::draw_help(picture);
          host::terminal::draw_banner(picture, "REKLAM METNİ");
          picture.lift_limit();
        }
        engine().picture_drawn();
        for (int r = 0; r < rows; ++r) {
          for (int c = 0; c < cols; ++c) {
            ASSERT_TRUE(picture.at(c, r) == expected.at(c, r))
                << "cell " << c << "," << r << " at " << engine().clock().time() << " s\n"
                << picture.row_text(r) << "\n"
                << expected.row_text(r);
          }
        }
      }
    };
    frames(7);  // the title's beats and the countdown
    press_key("S");
    frames(2);
    press_key("Escape");
    frames(1);
    press_key("T");
    frames(2);
    press_key("Escape");
    frames(1);
    engine().set_paused(true);
    frames(0.5f);
    engine().set_paused(false);
    frames(0.5f);
    answer(false);
    frames(2);
    EXPECT_GT(in_part, 100);  // the countdown's frames were drawn in part
  }
}
