/*
 * Maps a level number to that level's table, passing on the span of the level's own accessor
 * without copying a record.
 */
#include "content/question_records.h"

// A number outside 1 to 12, such as 0 or 13, gives an empty span, so check before taking a first
// record.
std::span<const QuestionRecord> level_records(int level) {
  switch (level) {
    case 1:
      return level_01_records();
    case 2:
      return level_02_records();
    case 3:
      return level_03_records();
    case 4:
      return level_04_records();
    case 5:
      return level_05_records();
    case 6:
      return level_06_records();
    case 7:
      return level_07_records();
    case 8:
      return level_08_records();
    case 9:
      return level_09_records();
    case 10:
      return level_10_records();
    case 11:
      return level_11_records();
    case 12:
      return level_12_records();
    default:
      return {};
  }
}
