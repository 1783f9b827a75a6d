/*
 * Checks the texts of the question bank, and checks the checkers too. Small helpers turn UTF-8
 * into code points, fold case the Turkish way and split words; text_faults, odd_one_out and
 * repeats build on them. Those three return what they find instead of failing, so the tests can
 * run them over the whole bank and also on small samples with known results. In the bank, one
 * index across the six lists of a level makes up one record.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cctype>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "content/soru.h"

namespace {

// What one level must hold. The four counts add up to records, as 16 + 10 + 11 + 8 = 45 for level
// 1, so adding, removing or reordering the options of a record means changing its row, and a new
// total also changes the 375 further down.
struct LevelShape {
  std::size_t records;
  std::array<int, 4> correct_at;  // how many answers sit at A, B, C, D
};

// clang-format off
constexpr std::array<LevelShape, 12> kShapes{{
    {45, {16, 10, 11, 8}}, {44, {13, 11, 12, 8}}, {40, {16, 7, 12, 5}}, {35, {9, 6, 13, 7}},
    {26, {5, 8, 6, 7}},    {35, {8, 8, 9, 10}},   {30, {11, 5, 9, 5}},  {34, {6, 8, 8, 12}},
    {19, {5, 6, 6, 2}},    {21, {0, 10, 7, 4}},   {27, {9, 5, 6, 7}},   {19, {3, 7, 4, 5}},
}};
// clang-format on

// Code points of a UTF-8 text; an invalid sequence gives U+FFFD, which no repertoire holds.
std::u32string decode(std::string_view s) {
  std::u32string out;
  for (std::size_t i = 0; i < s.size();) {
    auto c = static_cast<unsigned char>(s[i]);
    // The high bits of the first byte give the length: 0xC4 >> 5 is 6, so two bytes; 0xE2 >> 4 is
    // 14, so three. A continuation byte in first place matches none of them and gives 0.
    int len = c < 0x80 ? 1 : (c >> 5) == 6 ? 2 : (c >> 4) == 14 ? 3 : (c >> 3) == 30 ? 4 : 0;
    // A sequence cut off by the end of the text is caught here, before the loop below could read
    // past it. Only one byte is skipped, so decoding picks up again at the next good first byte.
    if (len == 0 || i + static_cast<std::size_t>(len) > s.size()) {
      out.push_back(0xFFFD);
      ++i;
      continue;
    }
    // The shifted mask keeps the payload bits of the first byte. For ğ, bytes C4 9F: 0xC4 & 0x1F
    // is 4, then 4 << 6 | 0x1F gives 0x11F.
    char32_t cp = len == 1 ? c : c & (0x7F >> len);
    for (int k = 1; k < len; ++k) cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
    out.push_back(cp);
    i += static_cast<std::size_t>(len);
  }
  return out;
}

bool in_repertoire(char32_t c) {
  // The straight apostrophe is let through here because text_faults reports it under a phrase of
  // its own; leaving it out would report it twice.
  static const std::u32string extra = U"çğıöşüÇİÖŞÜ !&',-./:?“”’";
  return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
         extra.find(c) != std::u32string::npos;
}

// Case and blanks at the ends ignored, for telling options apart.
std::u32string folded(std::string_view s) {
  std::u32string t = decode(s);
  while (!t.empty() && t.front() == ' ') t.erase(t.begin());
  while (!t.empty() && t.back() == ' ') t.pop_back();
  // The two strings are parallel: a capital's position in the first is its small letter's in the
  // second, so they must stay equally long and in step.
  static const std::u32string upper = U"ÇĞİIÖŞÜ", lower = U"çğiıöşü";
  for (auto& c : t) {
    if (c >= 'A' && c <= 'Z' && c != 'I') c = c - 'A' + 'a';
    if (auto at = upper.find(c); at != std::u32string::npos) c = lower[at];
  }
  return t;
}

// The words of a text in order: Turkish lower case without punctuation, the suffix after an
// apostrophe dropped.
std::vector<std::u32string> word_list(std::string_view text) {
  static const std::u32string letters = U"abcdefghijklmnopqrstuvwxyzçğıöşü0123456789";
  std::vector<std::u32string> words;
  std::u32string word;
  bool in_suffix = false;
  // An empty word is not stored, so several separators in a row, such as a comma and a blank, add
  // nothing.
  auto end_word = [&] {
    if (!word.empty()) words.push_back(word);
    word.clear();
  };
  for (char32_t c : folded(text)) {
    // Both apostrophes count, since samples may use either. From here letters are dropped until
    // some other character ends the suffix: "Türkiye’nin en" gives "türkiye" and "en".
    if (c == U'\'' || c == U'’') {
      end_word();
      in_suffix = true;
    } else if (letters.find(c) != std::u32string::npos) {
      if (!in_suffix) word.push_back(c);
    } else {
      end_word();
      in_suffix = false;
    }
  }
  // A text that ends in a letter has no separator to close its last word.
  end_word();
  return words;
}

// What a question asks: its words without the ones nearly every question uses.
std::set<std::u32string> asked_words(std::string_view question) {
  // These are looked up after folding, so an entry must be in small letters and without an
  // apostrophe suffix to match.
  static const std::set<std::u32string> common{
      U"hangi", U"hangisi",   U"hangisidir", U"kim", U"kimdir", U"kimin",   U"ne",
      U"nedir", U"neresidir", U"nerede",     U"kaç", U"kaçtır", U"kaçıncı", U"en",
      U"bir",   U"ve",        U"ile",        U"da",  U"de",     U"mi",      U"için",
      U"olan",  U"olarak",    U"gibi",       U"bu",  U"o",      U"adlı",    U"ünlü"};
  std::set<std::u32string> words;
  for (auto& w : word_list(question)) {
    if (!common.contains(w)) words.insert(std::move(w));
  }
  return words;
}

// Whether a question says an option's words, in order ("Botticelli’nin" says "Botticelli").
bool names(std::string_view question, std::string_view option) {
  const auto q = word_list(question), o = word_list(option);
  // The option's words must stand side by side and whole. An option without words is ruled out
  // first, because std::search finds an empty sequence at the start of any text.
  return !o.empty() && std::search(q.begin(), q.end(), o.begin(), o.end()) != q.end();
}

// Shared words divided by the distinct words of both. The lake and island samples have three words
// each and share "türkiye" and "büyük": 2 / (3 + 3 - 2) = 0.5.
double overlap(const std::set<std::u32string>& a, const std::set<std::u32string>& b) {
  std::size_t both = 0;
  for (const auto& w : a) both += b.contains(w);
  const std::size_t either = a.size() + b.size() - both;
  // Two questions without words of their own count as the same, which also avoids dividing zero by
  // zero.
  return either == 0 ? 1.0 : static_cast<double>(both) / static_cast<double>(either);
}

struct Asked {
  int level;
  std::string question;
  std::array<std::string, 4> options;
  std::string answer;
};

// Pairs of records of different levels that ask the same thing, so one game can meet both:
// questions whose words mostly coincide, or that overlap less but where one's answer is offered
// as an option of the other. Questions built on one pattern ("Türkiye’nin en büyük gölü / adası")
// overlap up to half their words, the repeat this guards against ("Karada / Günümüzde yaşayan en
// büyük hayvan") shares three fifths. And one record gives another away when its question names
// the other's answer and is about the same thing: the painter named in a question on his
// painting's museum. One shared word is chance ("büyük", "bugün"); two are a subject.
std::vector<std::string> repeats(const std::vector<Asked>& records) {
  // The limit lies between the 0.5 of two questions on one pattern and the 0.6 of a true repeat;
  // moving it past either breaks a sample case below.
  constexpr double kNearRepeat = 0.55;
  constexpr double kAnswerOffered = 0.4;
  constexpr std::size_t kSameSubject = 2;
  std::vector<std::set<std::u32string>> words;
  for (const auto& r : records) words.push_back(asked_words(r.question));
  std::vector<std::string> found;
  for (std::size_t i = 0; i < records.size(); ++i) {
    for (std::size_t k = i + 1; k < records.size(); ++k) {
      const Asked& x = records[i];
      const Asked& y = records[k];
      if (x.level == y.level) continue;
      const double shared = overlap(words[i], words[k]);
      // Whole strings are compared here, not folded words, so an answer spelled differently in the
      // other record does not count as offered.
      const bool offered =
          std::find(y.options.begin(), y.options.end(), x.answer) != y.options.end() ||
          std::find(x.options.begin(), x.options.end(), y.answer) != x.options.end();
      const std::size_t common_words = static_cast<std::size_t>(std::count_if(
          words[i].begin(), words[i].end(), [&](const auto& w) { return words[k].contains(w); }));
      const bool gives_away = (names(x.question, y.answer) || names(y.question, x.answer)) &&
                              common_words >= kSameSubject;
      if (shared >= kNearRepeat || (offered && shared >= kAnswerOffered) || gives_away) {
        found.push_back("level " + std::to_string(x.level) + " “" + x.question + "” and level " +
                        std::to_string(y.level) + " “" + y.question + "”");
      }
    }
  }
  return found;
}

// Everything wrong with one text, as short phrases.
std::vector<std::string> text_faults(std::string_view text, std::size_t min_len,
                                     std::size_t max_len) {
  std::vector<std::string> faults;
  // Lengths are counted in code points, so ğ is one character although it takes two bytes.
  const std::u32string cps = decode(text);
  if (cps.empty()) faults.push_back("empty");
  if (!cps.empty() && (cps.front() == ' ' || cps.back() == ' '))
    faults.push_back("blank at an end");
  if (text.find("  ") != std::string_view::npos) faults.push_back("two blanks in a row");
  if (text.find('\'') != std::string_view::npos) faults.push_back("straight apostrophe, not ’");
  if (std::any_of(cps.begin(), cps.end(), [](char32_t c) { return !in_repertoire(c); })) {
    faults.push_back("character outside the repertoire");
  }
  if (cps.size() < min_len || cps.size() > max_len) {
    faults.push_back("length " + std::to_string(cps.size()));
  }
  return faults;
}

// The longest piece of one word, four letters or more, that the three wrong options share and
// the right one lacks ("İterbiyum, Terbiyum, Erbiyum" against "Holmiyum"): the answer is the odd
// one out.
std::u32string odd_one_out(const std::array<std::string, 4>& options, std::string_view answer) {
  constexpr std::size_t kPiece = 4;
  std::vector<std::u32string> wrong;
  for (const auto& o : options) {
    if (o != answer) wrong.push_back(folded(o));
  }
  const std::u32string right = folded(answer);
  std::u32string longest;
  // The answer must match exactly one option for the comparison to mean anything. Any other number
  // of matches gives an empty result here and is reported by the count of matches in the bank
  // test.
  if (wrong.size() != 3) return longest;
  for (std::size_t i = 0; i + kPiece <= wrong[0].size(); ++i) {
    for (std::size_t n = kPiece; i + n <= wrong[0].size(); ++n) {
      const std::u32string piece = wrong[0].substr(i, n);
      if (piece.find(U' ') != std::u32string::npos ||
          wrong[1].find(piece) == std::u32string::npos ||
          wrong[2].find(piece) == std::u32string::npos) {
        // Longer pieces from the same start contain this one, so they would fail for the same
        // reason.
        break;
      }
      // Finding the piece in the right option does not stop the search, as a longer one may still
      // be missing there: "deniz" is in "karadeniz", "denizi" is not. Of equally long pieces the
      // first is kept.
      if (right.find(piece) == std::u32string::npos && n > longest.size()) longest = piece;
    }
  }
  return longest;
}

TEST(BankTest, EveryRecordKeepsTheBankRules) {
  soru bank;
  for (int level = 1; level <= 12; ++level) {
    const auto& shape = kShapes[static_cast<std::size_t>(level - 1)];
    const soru::Level lists = bank.level(level);
    const std::array<const soru::List*, 6> all{lists.questions, lists.a, lists.b,
                                               lists.c,         lists.d, lists.answers};
    bool sizes_ok = true;
    for (const auto* list : all) {
      EXPECT_EQ(list->size(), shape.records) << "level " << level;
      sizes_ok = sizes_ok && list->size() == shape.records;
    }
    // With lists of the wrong length the at() calls below could throw and end the test, so this
    // level is left and the next one still checked.
    if (!sizes_ok) continue;

    std::array<int, 4> correct_at{};
    for (std::size_t i = 0; i < shape.records; ++i) {
      const std::string where = "level " + std::to_string(level) + ", index " + std::to_string(i);
      const std::string& question = lists.questions->at(i);
      const std::array<const std::string*, 4> options{&lists.a->at(i), &lists.b->at(i),
                                                      &lists.c->at(i), &lists.d->at(i)};
      const std::string& answer = lists.answers->at(i);

      for (const auto& fault : text_faults(question, 18, 171)) {
        ADD_FAILURE() << where << ": question: " << fault << ": " << question;
      }
      EXPECT_TRUE(question.ends_with('?')) << where << ": question does not end with ?";
      for (const auto* option : options) {
        for (const auto& fault : text_faults(*option, 1, 34)) {
          ADD_FAILURE() << where << ": option: " << fault << ": " << *option;
        }
      }
      // Counted rather than searched for, so that an answer equal to two options fails just like
      // one equal to none.
      int matches = 0;
      for (std::size_t k = 0; k < 4; ++k) {
        if (*options[k] == answer) {
          ++matches;
          ++correct_at[k];
        }
        for (std::size_t m = k + 1; m < 4; ++m) {
          EXPECT_NE(folded(*options[k]), folded(*options[m]))
              << where << ": options " << k << " and " << m << " differ only in case or blanks";
        }
      }
      EXPECT_EQ(matches, 1) << where << ": the answer must equal exactly one option: " << answer;
      EXPECT_TRUE(odd_one_out({*options[0], *options[1], *options[2], *options[3]}, answer).empty())
          << where
          << ": the wrong options share a piece of a word the answer lacks: " << *options[0]
          << " / " << *options[1] << " / " << *options[2] << " / " << *options[3];
      // Only the numbers of opening and closing marks are compared, not their order.
      const std::u32string q = decode(question);
      EXPECT_EQ(std::count(q.begin(), q.end(), U'“'), std::count(q.begin(), q.end(), U'”'))
          << where << ": unbalanced quotation marks";
    }
    EXPECT_EQ(correct_at, shape.correct_at) << "level " << level << ": correct positions A..D";
  }

  // Index 1 is the second record; reading it from all six lists shows that they line up.
  EXPECT_EQ(bank.soru_1.at(1),
            "“Şuraya ne yazıldıysa o olur” diyen biri parmağıyla nereyi işaret eder?");
  EXPECT_EQ(bank.cevap_a.at(1), "Alnını");
  EXPECT_EQ(bank.cevap_b.at(1), "Ensesini");
  EXPECT_EQ(bank.cevap_c.at(1), "Avuç içini");
  EXPECT_EQ(bank.cevap_d.at(1), "Göğsünü");
  EXPECT_EQ(bank.cevap.at(1), "Alnını");
  // Level 1 holds 45 records, so 45 is the first index past the end.
  EXPECT_THROW(bank.soru_1.at(45), std::out_of_range);
  // A level outside 1 to 12 gives null lists instead of throwing, so a caller must check before
  // using them.
  EXPECT_EQ(bank.level(0).questions, nullptr);
  EXPECT_EQ(bank.level(13).questions, nullptr);
}

TEST(BankTest, NoTwoQuestionsShareATextAcrossTheBank) {
  soru bank;
  std::vector<std::string> seen;
  for (int level = 1; level <= 12; ++level) {
    for (const auto& q : *bank.level(level).questions) seen.push_back(q);
  }
  std::sort(seen.begin(), seen.end());
  auto dup = std::adjacent_find(seen.begin(), seen.end());
  // The message is built only on failure, when dup points at a real element; on success the end
  // iterator is not dereferenced.
  EXPECT_EQ(dup, seen.end()) << "asked twice: " << *dup;
  EXPECT_EQ(seen.size(), 375u);
}

TEST(BankTest, EachBankBuildsItsOwnEqualLists) {
  soru first;
  soru second;
  for (int level = 1; level <= 12; ++level) {
    const auto a = first.level(level), b = second.level(level);
    const std::array<std::pair<const soru::List*, const soru::List*>, 6> pairs{
        {{a.questions, b.questions},
         {a.a, b.a},
         {a.b, b.b},
         {a.c, b.c},
         {a.d, b.d},
         {a.answers, b.answers}}};
    for (const auto& [x, y] : pairs) {
      // Content first, then addresses: a list shared between banks would pass this line and fail
      // the next.
      EXPECT_EQ(*x, *y) << "level " << level;
      EXPECT_NE(x, y) << "level " << level << ": two banks share a list";
    }
  }
}

TEST(BankTest, NoQuestionIsAskedAgainAtAnotherLevel) {
  soru bank;
  std::vector<Asked> records;
  for (int level = 1; level <= 12; ++level) {
    const soru::Level lists = bank.level(level);
    for (std::size_t i = 0; i < lists.questions->size(); ++i) {
      records.push_back({level,
                         lists.questions->at(i),
                         {lists.a->at(i), lists.b->at(i), lists.c->at(i), lists.d->at(i)},
                         lists.answers->at(i)});
    }
  }
  // repeats skips pairs within one level; identical texts there are left to the sorted comparison
  // above.
  for (const auto& pair : repeats(records)) ADD_FAILURE() << "asked twice: " << pair;
}

TEST(BankTest, RepeatsAreToldFromQuestionsOfOnePattern) {
  const Asked land{5,
                   "Karada yaşayan en büyük hayvan hangisidir?",
                   {"Afrika fili", "Gergedan", "Su aygırı", "Zürafa"},
                   "Afrika fili"};
  const Asked sea{7,
                  "Günümüzde yaşayan en büyük hayvan hangisidir?",
                  {"Mavi balina", "Afrika fili", "Balina köpekbalığı", "Kaşalot"},
                  "Mavi balina"};
  const Asked trunk{6,
                    "Hortumuyla su içen hayvan hangisidir?",
                    {"Afrika fili", "Tapir", "Karıncayiyen", "Su aygırı"},
                    "Afrika fili"};
  const Asked desert{5,
                     "Dünyanın en büyük sıcak çölü hangisidir?",
                     {"Gobi", "Kalahari", "Atacama", "Sahra"},
                     "Sahra"};
  const Asked ocean{3,
                    "Dünyanın en büyük okyanusu hangisidir?",
                    {"Büyük Okyanus", "Atlas Okyanusu", "Hint Okyanusu", "Arktik Okyanusu"},
                    "Büyük Okyanus"};
  const Asked lake{4,
                   "Türkiye’nin en büyük gölü hangisidir?",
                   {"Tuz Gölü", "Beyşehir Gölü", "Van Gölü", "Eğirdir Gölü"},
                   "Van Gölü"};
  const Asked island{3,
                     "Türkiye’nin en büyük adası hangisidir?",
                     {"Bozcaada", "Gökçeada", "Marmara Adası", "Büyükada"},
                     "Gökçeada"};
  const Asked island_again{9,
                           "TÜRKİYE'NİN EN BÜYÜK ADASI, hangisidir?",
                           {"Imroz", "Bozcaada", "Gökçeada", "Avşa"},
                           "Gökçeada"};
  const Asked painter{7,
                      "“Venüs’ün Doğuşu” tablosunun ressamı kimdir?",
                      {"Rafael", "Botticelli", "Tiziano", "Caravaggio"},
                      "Botticelli"};
  const Asked museum{
      8,
      "Botticelli’nin “Venüs’ün Doğuşu” tablosu bugün hangi müzede sergilenmektedir?",
      {"Louvre", "Prado", "Ermitaj", "Uffizi"},
      "Uffizi"};
  const Asked storm{6,
                    "Jüpiter’deki Büyük Kırmızı Leke nedir?",
                    {"Dev bir fırtına", "Bir yanardağ", "Bir çarpma krateri", "Donmuş bir deniz"},
                    "Dev bir fırtına"};
  const Asked planet{4,
                     "Güneş Sistemi’nin en büyük gezegeni hangisidir?",
                     {"Satürn", "Jüpiter", "Neptün", "Uranüs"},
                     "Jüpiter"};
  struct Case {
    const char* what;
    std::vector<Asked> records;
    std::size_t repeats;
  };
  Asked sea_at_five = sea;
  sea_at_five.level = 5;
  // Worked out: land and sea share 3 of 5 words, 0.6. Desert and ocean share 2 of 5, and that 0.4
  // counts only with an answer offered. Land and trunk have such an answer but share 1 word of 7.
  // Painter and museum share 2 of 9, far too few, yet one names the other's answer and two common
  // words make a subject. Storm names planet's answer too, but "büyük" is their only common word.
  const std::vector<Case> cases{
      {"most words shared and one answer offered by the other", {land, sea}, 1},
      {"same text up to case, punctuation and suffixes", {island, island_again}, 1},
      {"one pattern, a different thing asked", {lake, island}, 0},
      {"half the words shared, no answer offered", {desert, ocean}, 0},
      {"an answer offered, a different thing asked", {land, trunk}, 0},
      {"one level never shows two of its records in a game", {land, sea_at_five}, 0},
      {"a question names the answer of another on its subject", {painter, museum}, 1},
      {"a question names the answer of another on something else", {storm, planet}, 0},
  };
  for (const auto& c : cases) EXPECT_EQ(repeats(c.records).size(), c.repeats) << c.what;
}

TEST(BankTest, TheRightOptionIsNotTheOddOneOut) {
  struct Case {
    const char* what;
    std::array<std::string, 4> options;
    std::string answer;
    std::u32string piece;
  };
  // The expected piece is in folded form. In the first case all three wrong options contain
  // "erbiyum", while the right one shares no more than "iyum" with them. In the fourth-from-last
  // to last rows, blanks and the four-letter minimum decide.
  const std::vector<Case> cases{
      {"three names built on one word",
       {"İterbiyum", "Holmiyum", "Terbiyum", "Erbiyum"},
       "Holmiyum",
       U"erbiyum"},
      {"three of one family, up to case",
       {"Dmitri Karamazov", "Pavel Smerdyakov", "İVAN KARAMAZOV", "Alyoşa Karamazov"},
       "Pavel Smerdyakov",
       U"karamazov"},
      {"all four share the piece",
       {"Avogadro yasası", "Dulong-Petit yasası", "Raoult yasası", "Gay-Lussac yasası"},
       "Dulong-Petit yasası",
       U""},
      {"one word the right one lacks",
       {"Adriyatik Denizi", "Baltık Denizi", "Ege Denizi", "Karadeniz"},
       "Karadeniz",
       U"denizi"},
      {"letters shared across a blank are no word",
       {"Jan Gossaert", "Van Gogh", "Rembrandt", "Jan Goyen"},
       "Rembrandt",
       U""},
      {"three letters are chance",
       {"William McKinley", "Woodrow Wilson", "William Taft", "Theodore Roosevelt"},
       "Theodore Roosevelt",
       U""},
  };
  for (const auto& c : cases) EXPECT_EQ(odd_one_out(c.options, c.answer), c.piece) << c.what;
}

TEST(BankTest, TheApostropheIsTypographic) {
  const auto faults = text_faults("Kanada'nın başkenti neresidir?", 18, 171);
  // The two texts differ in the apostrophe alone, so the clean result of the second shows that
  // nothing else in the first draws a fault.
  EXPECT_NE(std::find(faults.begin(), faults.end(), "straight apostrophe, not ’"), faults.end());
  EXPECT_TRUE(text_faults("Kanada’nın başkenti neresidir?", 18, 171).empty());
}

}  // namespace
