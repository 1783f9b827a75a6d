/*
 * Copies the compiled-in records of twelve levels into the component's 72 string lists and hands
 * the lists of one level back by number. Filling and lookup both go through one table of member
 * pointers, so they cannot disagree about which list belongs to which level and column.
 */
#include "content/soru.h"

#include <array>

#include "content/question_records.h"

namespace {

using Columns = std::array<soru::List soru::*, 6>;

// Each level's six lists, in the order of a record's fields. One loop fills them all: written
// out, the 72 assignments are a constructor the browser compiles at the page's start.
constexpr std::array<Columns, 12> kLevels{{
    {&soru::soru_1, &soru::cevap_a, &soru::cevap_b, &soru::cevap_c, &soru::cevap_d, &soru::cevap},
    {&soru::soru_2, &soru::cevap2_a, &soru::cevap2_b, &soru::cevap2_c, &soru::cevap2_d,
     &soru::cevap2},
    {&soru::soru_3, &soru::cevap3_a, &soru::cevap3_b, &soru::cevap3_c, &soru::cevap3_d,
     &soru::cevap3},
    {&soru::soru_4, &soru::cevap4_a, &soru::cevap4_b, &soru::cevap4_c, &soru::cevap4_d,
     &soru::cevap4},
    {&soru::soru_5, &soru::cevap5_a, &soru::cevap5_b, &soru::cevap5_c, &soru::cevap5_d,
     &soru::cevap5},
    {&soru::soru_6, &soru::cevap6_a, &soru::cevap6_b, &soru::cevap6_c, &soru::cevap6_d,
     &soru::cevap6},
    {&soru::soru_7, &soru::cevap7_a, &soru::cevap7_b, &soru::cevap7_c, &soru::cevap7_d,
     &soru::cevap7},
    {&soru::soru_8, &soru::cevap8_a, &soru::cevap8_b, &soru::cevap8_c, &soru::cevap8_d,
     &soru::cevap8},
    {&soru::soru_9, &soru::cevap9_a, &soru::cevap9_b, &soru::cevap9_c, &soru::cevap9_d,
     &soru::cevap9},
    {&soru::soru_10, &soru::cevap10_a, &soru::cevap10_b, &soru::cevap10_c, &soru::cevap10_d,
     &soru::cevap10},
    {&soru::soru_11, &soru::cevap11_a, &soru::cevap11_b, &soru::cevap11_c, &soru::cevap11_d,
     &soru::cevap11},
    {&soru::soru_12, &soru::cevap12_a, &soru::cevap12_b, &soru::cevap12_c, &soru::cevap12_d,
     &soru::cevap12},
}};

// Runs parallel to a kLevels row: the constructor pairs entry i here with entry i there, so for
// level 9 entry 5 copies each record's cevap into cevap9. All entries share one type, so a swapped
// pair would still compile.
constexpr std::array<std::string_view QuestionRecord::*, 6> kFields{
    &QuestionRecord::soru, &QuestionRecord::a, &QuestionRecord::b,
    &QuestionRecord::c,    &QuestionRecord::d, &QuestionRecord::cevap};

}  // namespace

soru::soru() {
  for (std::size_t level = 0; level < kLevels.size(); ++level) {
    // The table counts from 0 and levels from 1: row 8 takes the records of level 9.
    const auto records = level_records(static_cast<int>(level) + 1);
    for (std::size_t field = 0; field < kFields.size(); ++field) {
      List& list = this->*kLevels[level][field];
      list.reserve(records.size());
      // Every list of a level walks the same records in the same order, so one index selects a
      // question, its options and its answer. emplace_back constructs the string explicitly,
      // because a string_view does not convert to one implicitly.
      for (const auto& record : records) list.emplace_back(record.*kFields[field]);
    }
  }
}

soru::Level soru::level(int n) const {
  // Tested before the subtraction below, where n = 0 would give -1 after the conversion wraps to a
  // huge index. The empty braces set all six pointers to null.
  if (n < 1 || n > static_cast<int>(kLevels.size())) return {};
  const Columns& c = kLevels[static_cast<std::size_t>(n) - 1];
  // The pointers lead into this object's own lists, so they must not outlive the component.
  return {&(this->*c[0]), &(this->*c[1]), &(this->*c[2]),
          &(this->*c[3]), &(this->*c[4]), &(this->*c[5])};
}
