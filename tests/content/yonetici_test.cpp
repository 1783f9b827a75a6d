/*
 * Builds a small scene around one yonetici, runs a single frame and checks what its start step
 * left behind: the cut lines, the question, the button names and labels, the answer and the logged
 * error. A case describes its scene with a Wiring; load() passes that to build() and steps the
 * driver once, and the fixture's readers then fetch the result by object name, so load() has to
 * come first. One suite varies the text of the file, the other the wiring.
 */
#include "content/yonetici.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "tests/support/test_driver.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// Takes the place of a null label in labels(), so that a box without one keeps its position in the
// list and the whole row can be compared at once.
constexpr const char* kNoLabel = "<no label>";

// How the scene wires yonetici; the default is the game's own wiring.
struct Wiring {
  std::string_view file = {};  // the text of sorular.txt; the case owns it
  bool has_file = true;
  bool question_label = true;
  std::size_t buttons = 4;  // how many of the four buttons go into cevap_buttonlari
  int unlabelled = -1;      // a button with no label below it
};

// Four buttons under "Secenekler", each with its label one level down, as the option boxes have.
void build(host::Scene& s, const Wiring& w) {
  auto& canvas = s.add_widget("Canvas", {0, 0, 1280, 720});
  auto& question = s.add_widget(canvas, "Soru", {40, 200, 1200, 170}).add<host::Label>();
  question.set_text("eski soru");
  auto& y = s.add_object("Yonetici").add<yonetici>();
  if (w.has_file)
    y.metin_belgesi_sorular = host::make_text_resource("sorular.txt", std::string(w.file));
  if (w.question_label) y.soru_txt = host::ref_to(question);
  auto& options = s.add_widget(canvas, "Secenekler", {40, 400, 1200, 200});
  for (int i = 0; i < 4; ++i) {
    const std::string letter(1, static_cast<char>('A' + i));
    // Boxes are added in the order A to D and read back as the children of Secenekler, so a box's
    // index here is its index in the expected lists.
    auto& box = s.add_widget(options, letter, {0, 50.0f * i, 600, 50});
    auto& button = box.add<host::Button>();
    // The default of -1 matches no index, so each box gets a label; with 2, box C has nothing
    // below its button.
    if (i != w.unlabelled) {
      s.add_widget(box, "Metin", {80, 0, 500, 50}).add<host::Label>().set_text("eski " + letter);
    }
    // With buttons at 3, D is still in the scene with its label, but yonetici has no reference to
    // it.
    if (static_cast<std::size_t>(i) < w.buttons) y.cevap_buttonlari.push_back(host::ref_to(button));
  }
}

class YoneticiTest : public ::testing::Test {
 protected:
  void load(const Wiring& w) {
    // Both closures copy the Wiring, so neither refers to load()'s parameter. The copy still holds
    // a string_view: the text behind it must live until build() has made its own string from it.
    driver.emplace(
        [w](host::SceneRegistry& r) { r.add("S", [w](host::Scene& s) { build(s, w); }); });
    driver->step();
  }
  yonetici& y() { return *driver->find_any("Yonetici")->get<yonetici>(); }
  std::string question() { return driver->find_any("Soru")->get<host::Label>()->text(); }
  Lines names() {
    Lines out;
    // The boxes are reached through their parent because start is expected to rename them: after a
    // good load the box built as A may be called İstanbul.
    for (const auto& box : driver->find_any("Secenekler")->children()) out.push_back(box->name());
    return out;
  }
  Lines labels() {
    Lines out;
    for (const auto& box : driver->find_any("Secenekler")->children()) {
      auto label = box->get_in_children<host::Label>();
      out.push_back(label ? label->text() : kNoLabel);
    }
    return out;
  }
  // The one error the engine logged, from yonetici's start step.
  void expect_one_error(const std::string& kind) {
    // A failed ASSERT leaves this helper but not the test that called it, so the callers make it
    // their last check.
    ASSERT_EQ(driver->log().error_count(), 1u);
    std::string line;
    for (const auto& l : driver->log().lines()) {
      if (l.level == host::LogLevel::Error) line = l.text;
    }
    // With position 0, rfind can match at the very start alone, which makes this a prefix test.
    EXPECT_EQ(line.rfind(kind + ":", 0), 0u) << line;
    EXPECT_NE(line.find("yonetici.start"), std::string::npos) << line;
  }

  std::optional<support::TestDriver> driver;
};

// What build() sets up before start runs. These two lists must change together with the letters
// and texts used there.
const Lines kUntouchedNames{"A", "B", "C", "D"};
const Lines kUntouchedLabels{"eski A", "eski B", "eski C", "eski D"};

// A file and the lines it must cut into. Six lines or more show line 0 as the question, lines
// 1-4 as the button names and labels and keep line 5 as the answer; fewer stop at the answer,
// with only the question shown.
struct LineFileCase {
  const char* name;
  std::string text;
  Lines lines;
};
// gtest finds this by argument-dependent lookup and prints the case's name in place of a dump of
// its bytes.
void PrintTo(const LineFileCase& c, std::ostream* os) {
  *os << c.name;
}

class LineFileTest : public YoneticiTest, public ::testing::WithParamInterface<LineFileCase> {};

TEST_P(LineFileTest, CutsAtLineFeedsOnlyAndShowsTheFirstQuestion) {
  const auto& c = GetParam();
  load({.file = c.text});
  EXPECT_EQ(y().lines(), c.lines);
  EXPECT_EQ(question(), c.lines.at(0));
  if (c.lines.size() >= 6) {
    const Lines options(c.lines.begin() + 1, c.lines.begin() + 5);
    EXPECT_EQ(names(), options);
    EXPECT_EQ(labels(), options);
    EXPECT_EQ(y().answer(), c.lines[5]);
    EXPECT_EQ(driver->log().error_count(), 0u);
  } else {
    EXPECT_EQ(names(), kUntouchedNames);
    EXPECT_EQ(labels(), kUntouchedLabels);
    EXPECT_EQ(y().answer(), "");
    expect_one_error("std::out_of_range");
  }
}

// n line feeds give n + 1 lines. Five lines with a final line feed therefore make six, the last
// one empty, and start finishes with an empty answer; without that line feed there are five and
// start ends in the error. The case with a NUL needs the s suffix, since a plain literal would be
// converted up to the NUL and lose the rest.
INSTANTIATE_TEST_SUITE_P(
    Files, LineFileTest,
    ::testing::Values(
        LineFileCase{
            "SixLinesWithoutFinalLineFeed",
            "Türkiye'nin başkenti neresidir?\nİstanbul\nAnkara\nİzmir\nBursa\nAnkara",
            {"Türkiye'nin başkenti neresidir?", "İstanbul", "Ankara", "İzmir", "Bursa", "Ankara"}},
        LineFileCase{"CrlfKeepsEachCarriageReturn",
                     "S\r\nA\r\nB\r\nC\r\nD\r\nB\r\n",
                     {"S\r", "A\r", "B\r", "C\r", "D\r", "B\r", ""}},
        LineFileCase{"CrlfWithLastAnswerLineUnended",
                     "S\r\nA\r\nB\r\nC\r\nD\r\nB",
                     {"S\r", "A\r", "B\r", "C\r", "D\r", "B"}},
        LineFileCase{"FiveLinesAndFinalLineFeedGiveAnEmptyAnswer",
                     "S\nA\nB\nC\nD\n",
                     {"S", "A", "B", "C", "D", ""}},
        LineFileCase{"LinesAfterTheSixthChangeNothingShown",
                     "S\nA\nB\nC\nD\nB\nS2\nA2\n",
                     {"S", "A", "B", "C", "D", "B", "S2", "A2", ""}},
        LineFileCase{"BlanksAndEmptyLinesAreKept",
                     "  S \n\n B\n\t\nD \n A",
                     {"  S ", "", " B", "\t", "D ", " A"}},
        // A lone CR, NUL, VT, FF, NEL and U+2028 are all just text.
        LineFileCase{"NoOtherCharacterEndsALine",
                     "S\rT\0U\v\f\u0085\u2028\nA\nB\nC\nD\nB"s,
                     {"S\rT\0U\v\f\u0085\u2028"s, "A", "B", "C", "D", "B"}},
        LineFileCase{"FiveLinesStopAtTheAnswer", "S\nA\nB\nC\nD", {"S", "A", "B", "C", "D"}},
        LineFileCase{"EmptyFileIsOneEmptyLine", "", {""}}),
    [](const auto& info) { return std::string(info.param.name); });

// Has static lifetime because the WiringCase values below keep just a view of it in Wiring::file.
const std::string kSixLines = "Soru?\nİstanbul\nAnkara\nİzmir\nBursa\nAnkara";

// A wiring fault and what start() leaves behind before the engine logs it.
struct WiringCase {
  const char* name;
  Wiring wiring;
  std::size_t lines;
  std::string question;
  Lines names;
  Lines labels;
  std::string answer;
  std::string error;
};
void PrintTo(const WiringCase& c, std::ostream* os) {
  *os << c.name;
}

class WiringTest : public YoneticiTest, public ::testing::WithParamInterface<WiringCase> {};

TEST_P(WiringTest, StopsAtTheFaultAndKeepsEarlierWrites) {
  const auto& c = GetParam();
  load(c.wiring);
  EXPECT_EQ(y().lines().size(), c.lines);
  EXPECT_EQ(question(), c.question);
  EXPECT_EQ(names(), c.names);
  EXPECT_EQ(labels(), c.labels);
  EXPECT_EQ(y().answer(), c.answer);
  expect_one_error(c.error);
}

const Lines kOptions{"İstanbul", "Ankara", "İzmir", "Bursa"};

// Read together, the cases fix the order of start's steps: cut the file, show the question, store
// the answer, rename the buttons, write the labels. With three buttons the answer is already
// Ankara and three boxes are renamed when the fourth lookup fails, and no label has changed yet.
// With no label under button 2, all four names are in place, labels 0 and 1 are written, and D
// keeps its old text because the loop stops at the gap.
INSTANTIATE_TEST_SUITE_P(Faults, WiringTest,
                         ::testing::Values(WiringCase{"NoQuestionFile",
                                                      {.has_file = false},
                                                      0,
                                                      "eski soru",
                                                      kUntouchedNames,
                                                      kUntouchedLabels,
                                                      "",
                                                      "host::MissingReference"},
                                           WiringCase{"NoQuestionLabel",
                                                      {.file = kSixLines, .question_label = false},
                                                      6,
                                                      "eski soru",
                                                      kUntouchedNames,
                                                      kUntouchedLabels,
                                                      "",
                                                      "host::MissingReference"},
                                           WiringCase{"ThreeButtons",
                                                      {.file = kSixLines, .buttons = 3},
                                                      6,
                                                      "Soru?",
                                                      {"İstanbul", "Ankara", "İzmir", "D"},
                                                      kUntouchedLabels,
                                                      "Ankara",
                                                      "std::out_of_range"},
                                           WiringCase{"ButtonWithoutLabel",
                                                      {.file = kSixLines, .unlabelled = 2},
                                                      6,
                                                      "Soru?",
                                                      kOptions,
                                                      {"İstanbul", "Ankara", kNoLabel, "eski D"},
                                                      "Ankara",
                                                      "host::MissingReference"}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
