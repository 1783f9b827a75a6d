#pragma once
// The bank's texts as compiled-in constant data, one source file per level.

#include <span>
#include <string_view>

// The right option is known only by its text, so the answer repeats it exactly.
struct QuestionRecord {
  std::string_view soru;   // question, ends with "?"
  std::string_view a;      // option A
  std::string_view b;      // option B
  std::string_view c;      // option C
  std::string_view d;      // option D
  std::string_view cevap;  // equal to exactly one of a..d
};

// The records of one level, 1 to 12, in bank order.
std::span<const QuestionRecord> level_records(int level);

// One per file in content/questions/.
std::span<const QuestionRecord> level_01_records();
std::span<const QuestionRecord> level_02_records();
std::span<const QuestionRecord> level_03_records();
std::span<const QuestionRecord> level_04_records();
std::span<const QuestionRecord> level_05_records();
std::span<const QuestionRecord> level_06_records();
std::span<const QuestionRecord> level_07_records();
std::span<const QuestionRecord> level_08_records();
std::span<const QuestionRecord> level_09_records();
std::span<const QuestionRecord> level_10_records();
std::span<const QuestionRecord> level_11_records();
std::span<const QuestionRecord> level_12_records();
