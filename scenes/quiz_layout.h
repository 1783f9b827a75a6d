#pragma once
// The quiz scene's layout rules: where each part of the stage goes for the screen it is on.
//
//   upright          one column: banner, title and countdown, question, the four options one
//                    above the other (two by two when wide enough), the jokers, the winnings
//                    line, and the ladder as a strip of the levels that matter (all on a tap)
//   sideways         the studio stage: jokers and countdown, question, options two by two and
//                    the winnings line on the left, the whole ladder on the right
//   sideways, low    under 400 dp of height: the question across the screen, options two by
//                    two, jokers beside the winnings, countdown and ladder strip by the banner
//
// Every size is in dp and follows the screen: text grows with its shorter side, controls are
// 48 dp or more with 8 dp between them, and ÇEKİL stands 24 dp or more from its neighbours.
// A first game's line of how to answer lies in the band right under the options in each.

#include <array>
#include <memory>
#include <vector>

#include "host/widgets/layout.h"
#include "scenes/looks.h"
#include "scenes/stage.h"

namespace scenes {

// The parts of a modal panel, top to bottom: each row with its share of the box.
struct PanelRows {
  host::Object* panel = nullptr;  // the dimmed cover
  host::Object* box = nullptr;
  struct Row {
    host::Object* object;
    float min_lines;  // of its text, at the panel's text size; or dp for a control (lines = 0)
    float min_dp;
    float weight;
    host::Label* label = nullptr;  // its text, sized by the rules (nullptr: not text)
    float text_scale = 1;
  };
  std::vector<Row> rows;
  stage::OptionBox* button = nullptr;  // the panel's control, at the bottom
  bool over_options = false;           // keep clear of the options when there is room (loss)
  bool keeps_board = false;            // sideways, rather over the ladder than over the options
  bool beside_options = false;         // sideways, at the right: the options' letters stay in sight
};

struct QuizStage {
  host::Object* root = nullptr;
  host::Label* title = nullptr;
  host::Object* clock = nullptr;
  host::Label* timer = nullptr;
  host::Object* bar = nullptr;
  stage::QuestionBox* question = nullptr;
  host::Object* answers = nullptr;
  std::array<stage::OptionBox*, 4> options{};
  host::Label* how_to = nullptr;  // a first game's line of how to answer, under the options
  std::array<stage::OptionBox*, 4> jokers{};
  host::Label* winnings = nullptr;
  host::Label* notice = nullptr;    // "1.000 GARANTİ", over the winnings line
  host::Object* speaker = nullptr;  // the sound switch
  LadderStrip* ladder = nullptr;
  std::vector<host::Label*> ladder_amounts, ladder_numbers;
  std::vector<PanelRows> panels;
  // The audience panel's columns: share, bar well, letter.
  host::Object* bars = nullptr;
  std::vector<std::array<host::Object*, 3>> bar_columns;
  host::Object* pause = nullptr;
  host::Label* pause_title = nullptr;
  host::Label* pause_text = nullptr;
  std::vector<std::shared_ptr<void>> keep;  // what the pointers above point into
};

// Adds the rules to the scene's Layout. The stage's parts live as long as the scene, as does
// the Layout, so they are held by plain pointers.
void add_quiz_layout(host::Layout& layout, std::shared_ptr<QuizStage> stage);

}  // namespace scenes
