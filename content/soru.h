#pragma once
// soru: the built-in question bank. Six public lists per level, filled from the compiled-in
// records while the component is created; readers borrow them and nothing changes them.

#include <string>
#include <vector>

#include "host/core/component.h"

class soru : public host::Component {
 public:
  using List = std::vector<std::string>;

  // Level 1: questions, options A to D, correct answers.
  List soru_1, cevap_a, cevap_b, cevap_c, cevap_d, cevap;
  // Level 2: questions, options A to D, correct answers.
  List soru_2, cevap2_a, cevap2_b, cevap2_c, cevap2_d, cevap2;
  // Level 3: questions, options A to D, correct answers.
  List soru_3, cevap3_a, cevap3_b, cevap3_c, cevap3_d, cevap3;
  // Level 4: questions, options A to D, correct answers.
  List soru_4, cevap4_a, cevap4_b, cevap4_c, cevap4_d, cevap4;
  // Level 5: questions, options A to D, correct answers.
  List soru_5, cevap5_a, cevap5_b, cevap5_c, cevap5_d, cevap5;
  // Level 6: questions, options A to D, correct answers.
  List soru_6, cevap6_a, cevap6_b, cevap6_c, cevap6_d, cevap6;
  // Level 7: questions, options A to D, correct answers.
  List soru_7, cevap7_a, cevap7_b, cevap7_c, cevap7_d, cevap7;
  // Level 8: questions, options A to D, correct answers.
  List soru_8, cevap8_a, cevap8_b, cevap8_c, cevap8_d, cevap8;
  // Level 9: questions, options A to D, correct answers.
  List soru_9, cevap9_a, cevap9_b, cevap9_c, cevap9_d, cevap9;
  // Level 10: questions, options A to D, correct answers.
  List soru_10, cevap10_a, cevap10_b, cevap10_c, cevap10_d, cevap10;
  // Level 11: questions, options A to D, correct answers.
  List soru_11, cevap11_a, cevap11_b, cevap11_c, cevap11_d, cevap11;
  // Level 12: questions, options A to D, correct answers.
  List soru_12, cevap12_a, cevap12_b, cevap12_c, cevap12_d, cevap12;

  soru();

  // The six lists of a level, 1 to 12, in the order above; nullptr outside that range.
  struct Level {
    const List* questions;
    const List* a;
    const List* b;
    const List* c;
    const List* d;
    const List* answers;
  };
  Level level(int n) const;
};
