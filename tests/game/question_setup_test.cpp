#include <string>
#include <vector>

#include "tests/game/quiz_fixture.h"

namespace {

using Kind = host::Draw::Kind;

// A one-record bank for a level: options that upper-case differently under tr and en.
void one_record(soru& bank, int level, const std::string& answer) {
  auto lists = bank.level(level);
  auto set = [](const soru::List* list, std::string text) {
    *const_cast<soru::List*>(list) = {std::move(text)};
  };
  set(lists.questions, "Hangisi?");
  set(lists.a, "iki");
  set(lists.b, "ılık");
  set(lists.c, "Bir");
  set(lists.d, "dört");
  set(lists.answers, answer);
}

class DrawOrderTest : public QuizTest {
 protected:
  std::vector<host::Draw> set_up(int level, std::vector<int> ints, std::vector<float> floats) {
    one_record(bank(), level, "Bir");
    engine().random().install(std::make_unique<host::ScriptedSource>(ints, floats));
    engine().random().record(true);
    game().soru_ekle(level);
    return engine().random().draws();
  }
  static void expect_draws(const std::vector<host::Draw>& got,
                           const std::vector<host::Draw>& want) {
    ASSERT_EQ(got.size(), want.size());
    for (std::size_t i = 0; i < got.size(); ++i) {
      EXPECT_EQ(got[i].kind, want[i].kind) << "draw " << i;
      EXPECT_EQ(got[i].min, want[i].min) << "draw " << i;
      EXPECT_EQ(got[i].max, want[i].max) << "draw " << i;
    }
  }
  std::vector<float> fills() {
    std::vector<float> out;
    for (const auto& bar : game().barlar) out.push_back(bar->fill());
    return out;
  }
};

TEST_F(DrawOrderTest, LevelWithAPhonePickInWeightedMode) {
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
  one_record(bank(), 12, "yok");
  engine().random().install(std::make_unique<host::ScriptedSource>(
      std::vector<int>{0, 0, 1}, std::vector<float>{37, 10, 20, 30, 40}));
  engine().random().record(true);
  game().soru_ekle(12);
  EXPECT_EQ(engine().random().draws().size(), 8u);
  EXPECT_EQ(fills(), (std::vector<float>{0.1f, 0.2f, 0.3f, 0.4f}));
}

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

struct PhoneCase {
  int level;
  int pick;  // -1: levels 1 and 2 pick nothing
  const char* tr;
  const char* en;
};

class PhoneMessageTest : public QuizTest, public ::testing::WithParamInterface<PhoneCase> {};

TEST_P(PhoneMessageTest, FriendSaysExactlyThis) {
  const auto& c = GetParam();
  for (const char* culture : {"tr_TR", "en_US"}) {
    engine().locale().set_culture(culture);
    one_record(bank(), c.level, "iki");
    std::vector<int> ints{0};
    if (c.pick >= 0) ints.push_back(c.pick);
    ints.push_back(1);
    engine().random().install(
        std::make_unique<host::ScriptedSource>(ints, std::vector<float>{50, 1, 1, 1}));
    game().soru_ekle(c.level);
    EXPECT_EQ(game().telefon_text->text(), culture[0] == 't' ? c.tr : c.en)
        << "level " << c.level << " pick " << c.pick << " under " << culture;
  }
}

// clang-format off
INSTANTIATE_TEST_SUITE_P(Levels, PhoneMessageTest, ::testing::Values(
    PhoneCase{1, -1, "Cevabı Biliyorum. CEVAP : iki", "Cevabı Biliyorum. CEVAP : iki"},
    PhoneCase{2, -1, "Cevabı Biliyorum. CEVAP : iki olması lazım", "Cevabı Biliyorum. CEVAP : iki olması lazım"},
    PhoneCase{3, 1, "Muhtemelen CEVAP : iki", "Muhtemelen CEVAP : iki"},
    PhoneCase{4, 0, "CEVAP : iki olmalı.", "CEVAP : iki olmalı."},
    PhoneCase{5, 0, "Cevabı Biliyorum. CEVAP : iki", "Cevabı Biliyorum. CEVAP : iki"},
    PhoneCase{6, 1, "Cevabı Bilmiyorum. Ama CEVAP : ILIK olabilir", "Cevabı Bilmiyorum. Ama CEVAP : ILIK olabilir"},
    PhoneCase{6, 4, "Cevabı Bilmiyorum. Ama Büyük ihtimalle CEVAP : İKİ olabilir", "Cevabı Bilmiyorum. Ama Büyük ihtimalle CEVAP : IKI olabilir"},
    PhoneCase{6, 5, "Büyük ihtimalle CEVAP : İKİ'tır.", "Büyük ihtimalle CEVAP : IKI'tır."},
    PhoneCase{7, 2, "Cevabı Bilmiyorum. Ama CEVAP : BİR olabilir", "Cevabı Bilmiyorum. Ama CEVAP : BIR olabilir"},
    PhoneCase{8, 4, "Cevabı Bilmiyorum. Ama CEVAP : İKİ olabilir", "Cevabı Bilmiyorum. Ama CEVAP : IKI olabilir"},
    PhoneCase{8, 5, "Hiç Bir Fikrim Yok.", "Hiç Bir Fikrim Yok."},
    PhoneCase{9, 1, " ILIK dene", " ILIK dene"},
    PhoneCase{9, 4, "Hiç Bir Fikrim Yok. : İKİ dene", "Hiç Bir Fikrim Yok. : IKI dene"},
    PhoneCase{9, 6, "Şıkları Tekrar Okurmusun", "Şıkları Tekrar Okurmusun"},
    PhoneCase{10, 0, "Cevabı Bilmiyorum : İKİ olabilir", "Cevabı Bilmiyorum : IKI olabilir"},
    PhoneCase{10, 2, "Cevabı Bilmiyorum:  BİR olabilir", "Cevabı Bilmiyorum:  BIR olabilir"},
    PhoneCase{11, 3, "Cevabı Bilmiyorum:  DÖRT olabilir", "Cevabı Bilmiyorum:  DÖRT olabilir"},
    PhoneCase{11, 6, "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN.", "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN."},
    PhoneCase{12, 4, "Cevabı Bilmiyorum: İKİ olabilir", "Cevabı Bilmiyorum: IKI olabilir"},
    PhoneCase{12, 7, "SALLA GİTSİN", "SALLA GİTSİN"},
    PhoneCase{12, 8, "Cevap Kesinlikle: İKİ 'dir.", "Cevap Kesinlikle: IKI 'dir."}));
// clang-format on

TEST_F(QuizTest, ButtonNamesCarryTheOptionTextsExactly) {
  for (int level = 1; level <= 12; ++level) {
    game().soru_ekle(level);
    int matches = 0;
    const std::array<host::Ref<host::Label>, 4> labels{game().sorua_txt, game().sorub_txt,
                                                       game().soruc_txt, game().sorud_txt};
    for (std::size_t j = 0; j < 4; ++j) {
      EXPECT_EQ(game().cevap_buttonlari[j]->object().name(), labels[j]->text());
      EXPECT_EQ(game().cevap_buttonlari[j]->object().label_in_children()->text(),
                labels[j]->text());
      matches += game().cevap_buttonlari[j]->object().name() == game().cevapp;
    }
    EXPECT_EQ(matches, 1) << "level " << level;
    EXPECT_EQ(game().telefon_yanit, game().cevapp);
  }
}

TEST_F(QuizTest, WeightedAudienceAtLevelOneFavoursTheCorrectOption) {
  for (int round = 0; round < 200; ++round) {
    engine().random().install(std::make_unique<host::SeededSource>(round));
    engine().random().record(true);
    engine().random().clear_draws();
    game().soru_ekle(1);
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
