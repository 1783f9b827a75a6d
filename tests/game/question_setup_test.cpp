/*
 * Checks what setting up a question does: the random draws and their order, the audience bars, the
 * friend's message, the countdown, the time-out amount and the button names. The scripted tests
 * put one known record into a level, install fixed random values, call soru_ekle and compare the
 * recorded draws with the result. The order of draws is the question index, the phone pick from
 * level 3 up, the audience mode and then the bar shares. A script has to supply its values in that
 * order, or a value meant for one step is taken by another.
 */
#include <optional>
#include <string>
#include <vector>

#include "tests/game/quiz_fixture.h"

namespace {

using Kind = host::Draw::Kind;

// With the answer "Bir" option C is correct, so its bar is the third one.
constexpr const char* kUpperCaseOptions[4] = {"iki", "ılık", "Bir", "dört"};

// A one-record bank for a level: by default options that upper-case differently under tr and en.
void one_record(soru& bank, int level, const std::string& answer,
                const char* const (&options)[4] = kUpperCaseOptions) {
  auto lists = bank.level(level);
  // The bank hands out pointers to const lists, so the const is cast away to replace their content
  // in place. Each list ends up with one entry, which leaves 0 as the only valid question index.
  auto set = [](const soru::List* list, std::string text) {
    *const_cast<soru::List*>(list) = {std::move(text)};
  };
  set(lists.questions, "Hangisi?");
  set(lists.a, options[0]);
  set(lists.b, options[1]);
  set(lists.c, options[2]);
  set(lists.d, options[3]);
  set(lists.answers, answer);
}

class DrawOrderTest : public QuizTest {
 protected:
  // Installs the script before the question is set up, since all the draws happen inside
  // soru_ekle. The ints feed the question index, the phone pick if the level has one, and the
  // mode; the floats feed the bars. Clearing the record first leaves only the draws of this one
  // call.
  std::vector<host::Draw> set_up(int level, std::vector<int> ints, std::vector<float> floats) {
    one_record(bank(), level, "Bir");
    engine().random().install(std::make_unique<host::ScriptedSource>(ints, floats));
    engine().random().record(true);
    engine().random().clear_draws();
    game().soru_ekle(level);
    return engine().random().draws();
  }
  static void expect_draws(const std::vector<host::Draw>& got,
                           const std::vector<host::Draw>& want) {
    // Stops on a length mismatch, so the loop cannot index past the shorter list. Drawn values are
    // not compared, only kind and range; the 0 that ends each expected entry is a filler.
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].kind) << "draw " << i;
      EXPECT_EQ(got[i].min, want[i].min) << "draw " << i;
      EXPECT_EQ(got[i].max, want[i].max) << "draw " << i;
    }
  }
  // Bars come in A to D order and hold fractions: a drawn share of 80 becomes a fill of 0.8.
  std::vector<float> fills() {
    std::vector<float> out;
    for (const auto& bar : game().barlar) out.push_back(bar->fill());
    return out;
  }
};

TEST_F(DrawOrderTest, LevelWithAPhonePickInWeightedMode) {
  // The ints choose question 0, phone message 1 and mode 1, the weighted one. The float 80 is
  // drawn first and kept for C, then 2, 3 and 4 go to A, B and D. An integer range leaves out its
  // maximum, so the single record is drawn from 0 to 1 and the mode from 1 to 3.
  auto draws = set_up(3, {0, 1, 1}, {80, 2, 3, 4});
  expect_draws(draws, {{Kind::Int, 0, 1, 0},
                       {Kind::Int, 0, 2, 0},
                       {Kind::Int, 1, 3, 0},
                       {Kind::Float, 70, 85, 0},
                       {Kind::Float, 1, 12, 0},
                       {Kind::Float, 1, 12, 0},
                       {Kind::Float, 1, 12, 0}});
  // The correct option (C) takes the weighted share; the others take the later draws in order.
  EXPECT_EQ(fills(), (std::vector<float>{0.02f, 0.03f, 0.8f, 0.04f}));
  EXPECT_EQ(game().telefon_text->text(), "Muhtemelen CEVAP : Bir");
}

TEST_F(DrawOrderTest, LevelWithoutAPhonePickInFlatMode) {
  // Level 1 has no phone pick, so the second int is already the mode, and 2 means flat. All four
  // bars then draw from the same range in A to D order, whichever option is correct.
  auto draws = set_up(1, {0, 2}, {5, 6, 7, 8});
  expect_draws(draws, {{Kind::Int, 0, 1, 0},
                       {Kind::Int, 1, 3, 0},
                       {Kind::Float, 1, 33, 0},
                       {Kind::Float, 1, 33, 0},
                       {Kind::Float, 1, 33, 0},
                       {Kind::Float, 1, 33, 0}});
  EXPECT_EQ(fills(), (std::vector<float>{0.05f, 0.06f, 0.07f, 0.08f}));
}

TEST_F(DrawOrderTest, WeightedShareIsDrawnEvenWhenNoButtonIsCorrect) {
  // No option reads "yok", so the weighted share of 37 is drawn but lands on no bar, and the next
  // four floats fill the bars in order. The eight draws are three ints, the unused share and four
  // bars.
  one_record(bank(), 12, "yok");
  engine().random().install(std::make_unique<host::ScriptedSource>(
      std::vector<int>{0, 0, 1}, std::vector<float>{37, 10, 20, 30, 40}));
  engine().random().record(true);
  game().soru_ekle(12);
  EXPECT_EQ(engine().random().draws().size(), 8u);
  EXPECT_EQ(fills(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

// The levels just outside 1 to 12 and a negative one must be turned away before the first draw.
// The question, the names and level 1's countdown of 15 seconds then stay in place.
TEST_F(DrawOrderTest, LevelsOutsideThePlayChangeNothingAndDrawNothing) {
  const auto before = game().soru_txt->text();
  const auto names = game().cevap_buttonlari[0]->object().name();
  engine().random().record(true);
  for (int level : {0, 13, -1}) game().soru_ekle(level);
  EXPECT_TRUE(engine().random().draws().empty());
  EXPECT_EQ(game().soru_txt->text(), before);
  EXPECT_EQ(game().cevap_buttonlari[0]->object().name(), names);
  EXPECT_EQ(game().max_time, 15);
}

// The friend's messages. The answer matches no option, so a message that inserts an option where
// the answer belongs (or the reverse) shows it; every inserted text changes under upper-casing,
// and A, C and the answer differ between tr and en.
constexpr const char* kOptions[4] = {"iki", "ılık", "bir", "şişe"};
constexpr const char* kAnswer = "dilim";

// The capitals are written out by hand for each culture, so the test does not lean on the
// upper-casing that it checks.
struct Inserted {
  char what;  // 'A'..'D' or 'K' for the answer in capitals, 'k' for the answer as it stands
  const char* tr;
  const char* en;
};
constexpr Inserted kInserted[] = {{'A', "İKİ", "IKI"},     {'B', "ILIK", "ILIK"},
                                  {'C', "BİR", "BIR"},     {'D', "ŞİŞE", "ŞIŞE"},
                                  {'K', "DİLİM", "DILIM"}, {'k', "dilim", "dilim"}};

// A message split around its inserted text. Within a level the order of the entries is the order
// of the pick: pick 1 at level 3 must give the "Muhtemelen" message.
struct PhoneEntry {
  int level;
  const char* before;
  char what;  // as in Inserted; 0 for a message that inserts nothing
  const char* after;
};

// Every message of every level, in list order.
// clang-format off
constexpr PhoneEntry kPhone[] = {
    {1, "Cevabı Biliyorum. CEVAP : ", 'k', ""},
    {2, "Cevabı Biliyorum. CEVAP : ", 'k', " olması lazım"},
    {3, "Cevabı Biliyorum. CEVAP : ", 'k', ""},
    {3, "Muhtemelen CEVAP : ", 'k', ""},
    {4, "CEVAP : ", 'k', " olmalı."},
    {4, "Muhtemelen CEVAP : ", 'k', ""},
    {5, "Cevabı Biliyorum. CEVAP : ", 'k', ""},
    {5, "Muhtemelen CEVAP : ", 'k', ""},
    {6, "Cevabı Bilmiyorum. Ama CEVAP : ", 'A', " olabilir"},
    {6, "Cevabı Bilmiyorum. Ama CEVAP : ", 'B', " olabilir"},
    {6, "Cevabı Bilmiyorum. Ama CEVAP : ", 'C', " olabilir"},
    {6, "Cevabı Bilmiyorum. Ama CEVAP : ", 'D', " olabilir"},
    {6, "Cevabı Bilmiyorum. Ama Büyük ihtimalle CEVAP : ", 'K', " olabilir"},
    {6, "Büyük ihtimalle CEVAP : ", 'K', "'tır."},
    {7, "Cevabı Bilmiyorum. Ama CEVAP : ", 'A', " olabilir"},
    {7, "Cevabı Bilmiyorum. Ama CEVAP : ", 'B', " olabilir"},
    {7, "Cevabı Bilmiyorum. Ama CEVAP : ", 'C', " olabilir"},
    {7, "Cevabı Bilmiyorum. Ama CEVAP : ", 'D', " olabilir"},
    {7, "Cevabı Bilmiyorum. Ama Büyük ihtimalle CEVAP : ", 'K', " olabilir"},
    {8, "Cevabı Bilmiyorum. Ama CEVAP : ", 'A', " olabilir"},
    {8, "Cevabı Bilmiyorum. Ama CEVAP : ", 'B', " olabilir"},
    {8, "Cevabı Bilmiyorum. Ama CEVAP : ", 'C', " olabilir"},
    {8, "Cevabı Bilmiyorum. Ama CEVAP : ", 'D', " olabilir"},
    {8, "Cevabı Bilmiyorum. Ama CEVAP : ", 'K', " olabilir"},
    {8, "Hiç Bir Fikrim Yok.", 0, ""},
    {9, "Hiç Bir Fikrim Yok. ", 'A', " dene"},
    {9, " ", 'B', " dene"},
    {9, "Hiç Bir Fikrim Yok. ", 'C', " dene"},
    {9, "Hiç Bir Fikrim Yok. ", 'D', " dene"},
    {9, "Hiç Bir Fikrim Yok. : ", 'K', " dene"},
    {9, "ŞEYYYYYY....", 0, ""},
    {9, "Şıkları Tekrar Okurmusun", 0, ""},
    {10, "Cevabı Bilmiyorum : ", 'A', " olabilir"},
    {10, "Cevabı Bilmiyorum: ", 'B', " olabilir"},
    {10, "Cevabı Bilmiyorum:  ", 'C', " olabilir"},
    {10, "Cevabı Bilmiyorum:  ", 'D', " olabilir"},
    {10, "Cevabı Bilmiyorum: ", 'K', " olabilir"},
    {10, "ŞEYYYYYY....", 0, ""},
    {10, "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN.", 0, ""},
    {11, "Cevabı Bilmiyorum : ", 'A', " olabilir"},
    {11, "Cevabı Bilmiyorum: ", 'B', " olabilir"},
    {11, "Cevabı Bilmiyorum:  ", 'C', " olabilir"},
    {11, "Cevabı Bilmiyorum:  ", 'D', " olabilir"},
    {11, "Cevabı Bilmiyorum: ", 'K', " olabilir"},
    {11, "ŞEYYYYYY....", 0, ""},
    {11, "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN.", 0, ""},
    {12, "Cevabı Bilmiyorum : ", 'A', " olabilir"},
    {12, "Cevabı Bilmiyorum: ", 'B', " olabilir"},
    {12, "Cevabı Bilmiyorum:  ", 'C', " olabilir"},
    {12, "Cevabı Bilmiyorum:  ", 'D', " olabilir"},
    {12, "Cevabı Bilmiyorum: ", 'K', " olabilir"},
    {12, "ŞEYYYYYY....", 0, ""},
    {12, "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN.", 0, ""},
    {12, "SALLA GİTSİN", 0, ""},
    {12, "Cevap Kesinlikle: ", 'K', " 'dir."},
};
// clang-format on

std::string expected_message(const PhoneEntry& e, bool turkish) {
  // A mark of 0 matches no row, so such a message is just its two fixed parts. Any other mark
  // matches one row: 'A' at level 6 under en gives "Cevabı Bilmiyorum. Ama CEVAP : IKI olabilir".
  std::string text = e.before;
  for (const auto& i : kInserted) {
    if (i.what == e.what) text += turkish ? i.tr : i.en;
  }
  return text + e.after;
}

std::string level_name(const ::testing::TestParamInfo<int>& info) {
  return "Level" + std::to_string(info.param);
}

class PhoneMessageTest : public QuizTest, public ::testing::WithParamInterface<int> {
 protected:
  // Sets the level's question up with the given phone pick (none at levels 1 and 2), flat bars.
  void set_up_with_pick(int level, std::optional<int> pick) {
    // One int for each draw, in order: question 0, the pick where the level has one, then 2 for
    // flat mode. Passing a pick at levels 1 or 2 would feed it to the mode instead.
    std::vector<int> ints{0};
    if (pick) ints.push_back(*pick);
    ints.push_back(2);
    engine().random().install(
        std::make_unique<host::ScriptedSource>(ints, std::vector<float>{1, 1, 1, 1}));
    engine().random().record(true);
    engine().random().clear_draws();
    game().soru_ekle(level);
  }
};

TEST_P(PhoneMessageTest, FriendSaysEachMessageOfTheLevelUnderBothCultures) {
  const int level = GetParam();
  std::vector<PhoneEntry> entries;
  for (const auto& e : kPhone) {
    if (e.level == level) entries.push_back(e);
  }
  one_record(bank(), level, kAnswer, kOptions);
  for (const bool turkish : {true, false}) {
    // Has to come before the set-up, because the message, capitals included, is built during
    // soru_ekle.
    engine().locale().set_culture(turkish ? "tr_TR" : "en_US");
    for (std::size_t p = 0; p < entries.size(); ++p) {
      SCOPED_TRACE(::testing::Message() << "entry " << p << (turkish ? " under tr" : " under en"));
      set_up_with_pick(level, level >= 3 ? std::optional<int>(static_cast<int>(p)) : std::nullopt);
      EXPECT_EQ(game().telefon_text->text(), expected_message(entries[p], turkish));
      // After the question index: the pick among exactly this many messages, or none.
      const auto& draws = engine().random().draws();
      // The next step reads the second draw, so the test ends here if there is none.
      ASSERT_GE(draws.size(), 2u);
      const host::Draw pick = draws[1];
      EXPECT_EQ(pick.kind, host::Draw::Kind::Int);
      // From level 3 up the second draw is the phone pick, and its maximum must equal the number
      // of entries listed above, 2 at level 3 and 9 at level 12. A message missing from either
      // side shows up here. At levels 1 and 2 the second draw is already the audience mode, from 1
      // to 3.
      if (level >= 3) {
        EXPECT_EQ(pick.min, 0);
        EXPECT_EQ(pick.max, static_cast<float>(entries.size()));
      } else {
        EXPECT_EQ(pick.min, 1) << "levels 1 and 2 pick no message";
        EXPECT_EQ(pick.max, 3);
      }
    }
  }
}

// Range leaves out its end, so this covers levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(Levels, PhoneMessageTest, ::testing::Range(1, 13), level_name);

// The audience's ranges: the correct bar and the others in weighted mode, every bar in flat mode.
struct Bars {
  int level;
  // Percentages. The lower bound is stored only for the correct bar, as the other draws all start
  // at 1.
  float correct_min, correct_max, other_max, flat_max;
};
constexpr Bars kBars[] = {
    {1, 80, 95, 10, 33}, {2, 70, 90, 10, 33},  {3, 70, 85, 12, 33},  {4, 65, 80, 15, 33},
    {5, 60, 70, 25, 33}, {6, 45, 50, 30, 33},  {7, 40, 60, 35, 35},  {8, 35, 50, 35, 35},
    {9, 35, 45, 40, 40}, {10, 30, 45, 35, 40}, {11, 35, 55, 50, 45}, {12, 35, 40, 40, 50},
};

TEST_F(DrawOrderTest, EveryLevelDrawsItsBarsFromItsOwnRanges) {
  for (const auto& b : kBars) {
    SCOPED_TRACE(::testing::Message() << "level " << b.level);
    const int pick = b.level >= 3 ? 1 : 0;  // levels 1 and 2 draw no phone pick
    std::vector<host::Draw> head{{Kind::Int, 0, 1, 0}};
    // The maximum of 0 is a filler, replaced below by the recorded one. This test checks where the
    // phone pick comes and that it starts at 0; PhoneMessageTest checks the count.
    if (pick) head.push_back({Kind::Int, 0, 0, 0});

    auto weighted = head;
    weighted.push_back({Kind::Int, 1, 3, 0});
    weighted.push_back({Kind::Float, b.correct_min, b.correct_max, 0});
    for (int j = 0; j < 3; ++j) weighted.push_back({Kind::Float, 1, b.other_max, 0});
    std::vector<int> ints{0};
    if (pick) ints.push_back(0);
    ints.push_back(1);
    // The lowest allowed share serves as the scripted value. At level 5 the floats are 60, 2, 3
    // and 4, so C fills to 0.6 and A, B and D to 0.02, 0.03 and 0.04.
    auto got = set_up(b.level, ints, {b.correct_min, 2, 3, 4});
    if (pick) weighted[1].max = got.at(1).max;  // the phone's own table says how many
    expect_draws(got, weighted);
    // "Bir", option C, is the answer: it takes the weighted share, the others the later draws.
    EXPECT_EQ(fills(), (std::vector<float>{0.02f, 0.03f, b.correct_min / 100, 0.04f}));

    auto flat = head;
    flat.push_back({Kind::Int, 1, 3, 0});
    for (int j = 0; j < 4; ++j) flat.push_back({Kind::Float, 1, b.flat_max, 0});
    // The mode is the last int with or without a phone pick, so replacing it switches to flat and
    // keeps the rest.
    ints.back() = 2;
    got = set_up(b.level, ints, {5, 6, 7, 8});
    if (pick) flat[1].max = got.at(1).max;
    expect_draws(got, flat);
    EXPECT_EQ(fills(), (std::vector<float>{0.05f, 0.06f, 0.07f, 0.08f}));
  }
}

// The countdown and the time-out amount each question sets up.
TEST_F(QuizTest, EveryLevelSetsItsCountdownAndItsTimeOutAmount) {
  // The countdown changes at levels 3, 8 and 11, the amount at levels 3 and 7, so neither can be
  // worked out from the other.
  constexpr struct {
    int level;
    float seconds;
    int kept;
  } kLevels[] = {{1, 15, 0},     {2, 15, 0},      {3, 45, 1000},    {4, 45, 1000},
                 {5, 45, 1000},  {6, 45, 1000},   {7, 45, 15000},   {8, 80, 15000},
                 {9, 80, 15000}, {10, 80, 15000}, {11, 100, 15000}, {12, 100, 15000}};
  for (const auto& l : kLevels) {
    // No level sets -1, so a field that soru_ekle left alone fails even where two neighbouring
    // levels share a value.
    game().time_left = game().max_time = -1;
    game().kayip_puan = -1;
    game().soru_ekle(l.level);
    EXPECT_EQ(game().max_time, l.seconds) << "level " << l.level;
    EXPECT_EQ(game().time_left, l.seconds) << "level " << l.level;
    EXPECT_EQ(game().kayip_puan, l.kept) << "level " << l.level;
  }
}

// An answer is judged by comparing the button's name with cevapp, so the name must equal the
// visible text to the letter. Exactly one match per question means one right button, neither none
// nor two.
TEST_F(QuizTest, ButtonNamesCarryTheOptionTextsExactly) {
  for (int level = 1; level <= 12; ++level) {
    game().soru_ekle(level);
    int matches = 0;
    const std::array<host::Ref<host::Label>, 4> labels{game().sorua_txt, game().sorub_txt,
                                                       game().soruc_txt, game().sorud_txt};
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_EQ(game().cevap_buttonlari[j]->object().name(), labels[j]->text());
      EXPECT_EQ(game().cevap_buttonlari[j]->object().get_in_children<host::Label>()->text(),
                labels[j]->text());
      matches += game().cevap_buttonlari[j]->object().name() == game().cevapp;
    }
    EXPECT_EQ(matches, 1) << "level " << level;
    EXPECT_EQ(game().telefon_yanit, game().cevapp);
  }
}

TEST_F(QuizTest, WeightedAudienceAtLevelOneFavoursTheCorrectOption) {
  // Uses seeded values instead of a script, so the shares are spread over their real ranges.
  for (int round = 0; round < 200; ++round) {
    engine().random().install(std::make_unique<host::SeededSource>(round));
    engine().random().record(true);
    engine().random().clear_draws();
    game().soru_ekle(1);
    // Level 1 draws no phone pick, so the second draw is the mode. Rounds that come out flat are
    // skipped, as they do not favour the correct option.
    const bool weighted = engine().random().draws().at(1).value == 1;
    if (!weighted) continue;
    for (std::size_t j = 0; j < 4; ++j) {
      const float fill = game().barlar[j]->fill();
      if (game().cevap_buttonlari[j]->object().name() == game().cevapp) {
        EXPECT_GE(fill, 0.80f);
        EXPECT_LE(fill, 0.95f);
      } else {
        EXPECT_GE(fill, 0.01f);
        EXPECT_LE(fill, 0.10f);
      }
    }
  }
}

}  // namespace
