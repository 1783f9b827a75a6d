#include "content/soru.h"

#include "content/question_records.h"

namespace {

// A new list of one column of a level, appended one text at a time in index order.
soru::List column(int level, std::string_view QuestionRecord::*field) {
  soru::List list;
  auto records = level_records(level);
  list.reserve(records.size());
  for (const auto& record : records) list.emplace_back(record.*field);
  return list;
}

}  // namespace

soru::soru() {
  soru_1 = column(1, &QuestionRecord::soru);
  cevap_a = column(1, &QuestionRecord::a);
  cevap_b = column(1, &QuestionRecord::b);
  cevap_c = column(1, &QuestionRecord::c);
  cevap_d = column(1, &QuestionRecord::d);
  cevap = column(1, &QuestionRecord::cevap);
  soru_2 = column(2, &QuestionRecord::soru);
  cevap2_a = column(2, &QuestionRecord::a);
  cevap2_b = column(2, &QuestionRecord::b);
  cevap2_c = column(2, &QuestionRecord::c);
  cevap2_d = column(2, &QuestionRecord::d);
  cevap2 = column(2, &QuestionRecord::cevap);
  soru_3 = column(3, &QuestionRecord::soru);
  cevap3_a = column(3, &QuestionRecord::a);
  cevap3_b = column(3, &QuestionRecord::b);
  cevap3_c = column(3, &QuestionRecord::c);
  cevap3_d = column(3, &QuestionRecord::d);
  cevap3 = column(3, &QuestionRecord::cevap);
  soru_4 = column(4, &QuestionRecord::soru);
  cevap4_a = column(4, &QuestionRecord::a);
  cevap4_b = column(4, &QuestionRecord::b);
  cevap4_c = column(4, &QuestionRecord::c);
  cevap4_d = column(4, &QuestionRecord::d);
  cevap4 = column(4, &QuestionRecord::cevap);
  soru_5 = column(5, &QuestionRecord::soru);
  cevap5_a = column(5, &QuestionRecord::a);
  cevap5_b = column(5, &QuestionRecord::b);
  cevap5_c = column(5, &QuestionRecord::c);
  cevap5_d = column(5, &QuestionRecord::d);
  cevap5 = column(5, &QuestionRecord::cevap);
  soru_6 = column(6, &QuestionRecord::soru);
  cevap6_a = column(6, &QuestionRecord::a);
  cevap6_b = column(6, &QuestionRecord::b);
  cevap6_c = column(6, &QuestionRecord::c);
  cevap6_d = column(6, &QuestionRecord::d);
  cevap6 = column(6, &QuestionRecord::cevap);
  soru_7 = column(7, &QuestionRecord::soru);
  cevap7_a = column(7, &QuestionRecord::a);
  cevap7_b = column(7, &QuestionRecord::b);
  cevap7_c = column(7, &QuestionRecord::c);
  cevap7_d = column(7, &QuestionRecord::d);
  cevap7 = column(7, &QuestionRecord::cevap);
  soru_8 = column(8, &QuestionRecord::soru);
  cevap8_a = column(8, &QuestionRecord::a);
  cevap8_b = column(8, &QuestionRecord::b);
  cevap8_c = column(8, &QuestionRecord::c);
  cevap8_d = column(8, &QuestionRecord::d);
  cevap8 = column(8, &QuestionRecord::cevap);
  soru_9 = column(9, &QuestionRecord::soru);
  cevap9_a = column(9, &QuestionRecord::a);
  cevap9_b = column(9, &QuestionRecord::b);
  cevap9_c = column(9, &QuestionRecord::c);
  cevap9_d = column(9, &QuestionRecord::d);
  cevap9 = column(9, &QuestionRecord::cevap);
  soru_10 = column(10, &QuestionRecord::soru);
  cevap10_a = column(10, &QuestionRecord::a);
  cevap10_b = column(10, &QuestionRecord::b);
  cevap10_c = column(10, &QuestionRecord::c);
  cevap10_d = column(10, &QuestionRecord::d);
  cevap10 = column(10, &QuestionRecord::cevap);
  soru_11 = column(11, &QuestionRecord::soru);
  cevap11_a = column(11, &QuestionRecord::a);
  cevap11_b = column(11, &QuestionRecord::b);
  cevap11_c = column(11, &QuestionRecord::c);
  cevap11_d = column(11, &QuestionRecord::d);
  cevap11 = column(11, &QuestionRecord::cevap);
  soru_12 = column(12, &QuestionRecord::soru);
  cevap12_a = column(12, &QuestionRecord::a);
  cevap12_b = column(12, &QuestionRecord::b);
  cevap12_c = column(12, &QuestionRecord::c);
  cevap12_d = column(12, &QuestionRecord::d);
  cevap12 = column(12, &QuestionRecord::cevap);
}

soru::Level soru::level(int n) const {
  switch (n) {
    case 1:
      return {&soru_1, &cevap_a, &cevap_b, &cevap_c, &cevap_d, &cevap};
    case 2:
      return {&soru_2, &cevap2_a, &cevap2_b, &cevap2_c, &cevap2_d, &cevap2};
    case 3:
      return {&soru_3, &cevap3_a, &cevap3_b, &cevap3_c, &cevap3_d, &cevap3};
    case 4:
      return {&soru_4, &cevap4_a, &cevap4_b, &cevap4_c, &cevap4_d, &cevap4};
    case 5:
      return {&soru_5, &cevap5_a, &cevap5_b, &cevap5_c, &cevap5_d, &cevap5};
    case 6:
      return {&soru_6, &cevap6_a, &cevap6_b, &cevap6_c, &cevap6_d, &cevap6};
    case 7:
      return {&soru_7, &cevap7_a, &cevap7_b, &cevap7_c, &cevap7_d, &cevap7};
    case 8:
      return {&soru_8, &cevap8_a, &cevap8_b, &cevap8_c, &cevap8_d, &cevap8};
    case 9:
      return {&soru_9, &cevap9_a, &cevap9_b, &cevap9_c, &cevap9_d, &cevap9};
    case 10:
      return {&soru_10, &cevap10_a, &cevap10_b, &cevap10_c, &cevap10_d, &cevap10};
    case 11:
      return {&soru_11, &cevap11_a, &cevap11_b, &cevap11_c, &cevap11_d, &cevap11};
    case 12:
      return {&soru_12, &cevap12_a, &cevap12_b, &cevap12_c, &cevap12_d, &cevap12};
    default:
      return {nullptr, nullptr, nullptr, nullptr, nullptr, nullptr};
  }
}
