/*
 * Runs the question-file scene on text held in memory and checks what reaches the screen, the
 * answer, the log and the layout. Each scene test gets its own driver from preview, then reads the
 * result through the yonetici controller or by object name; the content and missing-file tests
 * step the driver first, because the text and the error they look for come from the start step.
 * The remaining tests need no scene: a table of byte strings goes through to_valid_utf8, and
 * read_file runs on a temporary directory.
 */
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/yonetici.h"
#include "host/services/text_resource.h"
#include "scenes/scenes.h"
#include "tests/support/test_driver.h"

namespace {

using namespace std::string_literals;
using Lines = std::vector<std::string>;

// U+FFFD, the replacement character, as its three UTF-8 bytes.
constexpr const char* kFffd = "\xEF\xBF\xBD";

// The lambda holds the parameter by reference and moves it out, so it must run once, while
// TestDriver is being constructed. A null file is allowed.
support::TestDriver preview(std::shared_ptr<const host::TextResource> file) {
  return support::TestDriver(
      [&](host::SceneRegistry& r) { scenes::add_question_file_scene(r, std::move(file)); });
}

yonetici& controller(support::TestDriver& d) {
  return *d.find_any("Yonetici")->get<yonetici>();
}

Lines option_labels(support::TestDriver& d) {
  Lines out;
  for (const auto& button : controller(d).cevap_buttonlari) {
    out.push_back(button->object().get_in_children<host::Label>()->text());
  }
  return out;
}

TEST(QuestionFileSceneTest, ShowsAStrayByteAsReplacementAndKeepsCrlfCarriageReturns) {
  auto d = preview(host::make_text_resource(
      "sorular.txt", "Ba\xFFkent?\r\n\xC3\r\nAnkara\r\nİzmir\xE0\x80\r\nBursa\r\nAnkara\r\n"));
  d.step();
  EXPECT_EQ(controller(d).soru_txt->text(), "Ba"s + kFffd + "kent?\r");
  // C3 needs a trail byte but meets \r, so it gives one replacement. E0 cannot be followed by 80,
  // so the two bytes are replaced separately.
  const Lines options{kFffd + "\r"s, "Ankara\r", "İzmir"s + kFffd + kFffd + "\r", "Bursa\r"};
  EXPECT_EQ(option_labels(d), options);
  for (std::size_t i = 0; i < 4; ++i) {
    EXPECT_EQ(controller(d).cevap_buttonlari[i]->object().name(), options[i]);
  }
  // The last line names the answer and keeps its \r as the options do, so it still equals the
  // second option exactly.
  EXPECT_EQ(controller(d).answer(), "Ankara\r");
  EXPECT_EQ(d.log().error_count(), 0u);
}

TEST(QuestionFileSceneTest, WithoutAFileTheSceneStillBuildsAndTheStartStepFails) {
  auto d = preview(nullptr);
  d.step();
  EXPECT_EQ(d.text("Baslik"), "SORU DOSYASI");
  EXPECT_TRUE(d.find("CevapA"));
  ASSERT_EQ(d.log().error_count(), 1u);
  const std::string& line = d.log().lines().back().text;
  // rfind with position 0 matches only at the start of the line.
  EXPECT_EQ(line.rfind("host::MissingReference:", 0), 0u) << line;
  EXPECT_NE(line.find("yonetici.start"), std::string::npos) << line;
}

TEST(QuestionFileSceneTest, BoxesSitOnTheCanvasWithoutOverlapping) {
  auto d = preview(host::make_text_resource("f", "S\nA\nB\nC\nD\nA"));
  // Indexes used below: 0 is the title, 1 the question, 2 to 5 the options A to D.
  std::vector<host::Rect> boxes{d.object("Baslik").rect().world_rect(),
                                d.object("Soru").rect().world_rect()};
  for (const auto& b : controller(d).cevap_buttonlari) {
    boxes.push_back(b->object().rect().world_rect());
  }
  // Strict comparisons let boxes share an edge: one ending at x = 10 does not overlap one starting
  // there.
  const auto overlap = [](host::Rect a, host::Rect b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
  };
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    const auto& r = boxes[i];
    EXPECT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.w <= 1280 && r.y + r.h <= 720) << i;
    for (std::size_t j = i + 1; j < boxes.size(); ++j) EXPECT_FALSE(overlap(r, boxes[j])) << i << j;
  }
  // Options read like the show: A beside B, C beside D, all below the question.
  EXPECT_GT(boxes[2].y, boxes[1].y + boxes[1].h);
  EXPECT_EQ(boxes[2].y, boxes[3].y);
  EXPECT_EQ(boxes[4].y, boxes[5].y);
  EXPECT_LT(boxes[2].x, boxes[3].x);
  EXPECT_EQ(boxes[2].x, boxes[4].x);
}

// The name becomes the test's suffix, so it must be unique and hold only ASCII letters, digits or
// underscores.
struct Utf8Case {
  const char* name;
  std::string in;
  std::string out;
};
// GoogleTest finds this by argument-dependent lookup, so it stays in Utf8Case's namespace;
// failures then print the name instead of raw bytes.
void PrintTo(const Utf8Case& c, std::ostream* os) {
  *os << c.name;
}

class ValidUtf8Test : public ::testing::TestWithParam<Utf8Case> {};

TEST_P(ValidUtf8Test, ReplacesEachMaximalIllFormedSubpart) {
  EXPECT_EQ(host::to_valid_utf8(GetParam().in), GetParam().out);
}

// Replacement counts follow the Unicode standard's table 3-8 practice.
const std::string R = kFffd;
// E2 82 begins a valid sequence, so cut short it yields one replacement, while in E0 80 AF no byte
// can continue the one before, giving three. The split literals stop a hex escape from swallowing
// a following b, c or d.
INSTANTIATE_TEST_SUITE_P(
    Bytes, ValidUtf8Test,
    ::testing::Values(
        Utf8Case{"Empty", "", ""},
        Utf8Case{"ValidTextIsUnchanged", "Şişli ğüç İı €𝄞 \x7F\0z"s, "Şişli ğüç İı €𝄞 \x7F\0z"s},
        Utf8Case{"LastCodePoints", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF", "\xEF\xBF\xBF\xF4\x8F\xBF\xBF"},
        Utf8Case{"LoneTrailBytesEachReplaced", "a\x80\xBFz", "a" + R + R + "z"},
        Utf8Case{"InvalidLeadBytes", "\xC0\xC1\xF5\xFF", R + R + R + R},
        Utf8Case{"OverlongTwoBytes", "\xC0\xAF", R + R},
        Utf8Case{"OverlongThreeBytes", "\xE0\x80\xAF", R + R + R},
        Utf8Case{"OverlongFourBytes", "\xF0\x80\x80\xAF", R + R + R + R},
        Utf8Case{"Surrogate", "\xED\xA0\x80", R + R + R},
        Utf8Case{"PastTheLastCodePoint", "\xF4\x90\x80\x80", R + R + R + R},
        Utf8Case{"TruncatedSequenceIsOneReplacement", "\xE2\x82z\xF0\x9F\x98", R + "z" + R},
        Utf8Case{"TruncatedBeforeALeadByte", "\xE2\x82\xC3\xA7", R + "ç"},
        Utf8Case{"TableThreeEight",
                 "a\xF1\x80\x80\xE1\x80\xC2"
                 "b\x80"
                 "c\x80\xBF"
                 "d",
                 "a" + R + R + R + "b" + R + "c" + R + R + "d"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(ReadFileTest, ReadsRegularFilesByteForByteAndRefusesTheRest) {
  // The process id keeps simultaneous runs out of each other's directory.
  const auto dir = std::filesystem::path(::testing::TempDir()) /
                   ("yarisma_read_file_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // The s suffix keeps the bytes from the embedded NUL onwards.
  const std::string bytes = "S\r\nA\xFF\0\n"s;
  // The temporary stream closes at the end of this statement, so the bytes are flushed before
  // read_file opens the file.
  std::ofstream(dir / "sorular.txt", std::ios::binary) << bytes;

  EXPECT_EQ(host::read_file((dir / "sorular.txt").string()), bytes);
  EXPECT_EQ(host::read_file(dir.string()), std::nullopt);
  EXPECT_EQ(host::read_file((dir / "yok.txt").string()), std::nullopt);
  std::filesystem::remove_all(dir);
}

}  // namespace
