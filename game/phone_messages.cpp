/*
 * Builds the Turkish sentences for the phone joker from a question's options and right answer. The
 * controller shows fixed_message() as it is for levels 1 and 2, and for later levels draws one
 * index into the list from candidates(). The make-up of each list therefore sets how often the
 * friend is right, so adding or removing an entry shifts the odds.
 */
#include "game/phone_messages.h"

namespace phone {

std::string fixed_message(int level, const Options& o) {
  if (level == 1) return "Cevabı Biliyorum. CEVAP : " + o.answer;
  return "Cevabı Biliyorum. CEVAP : " + o.answer + " olması lazım";
}

namespace {

// Levels 6 to 8 open with four guesses, one per option, then name the answer.
std::vector<std::string> guesses(const Options& o, const Upper& up) {
  const std::string lead = "Cevabı Bilmiyorum. Ama CEVAP : ";
  // The right answer is already one of these four, so callers that append it again give it extra
  // weight.
  return {lead + up(o.a) + " olabilir", lead + up(o.b) + " olabilir", lead + up(o.c) + " olabilir",
          lead + up(o.d) + " olabilir"};
}

// Levels 10 to 12; the blanks around the colons differ from entry to entry on purpose.
std::vector<std::string> unsure(const Options& o, const Upper& up) {
  return {"Cevabı Bilmiyorum : " + up(o.a) + " olabilir",
          "Cevabı Bilmiyorum: " + up(o.b) + " olabilir",
          "Cevabı Bilmiyorum:  " + up(o.c) + " olabilir",
          "Cevabı Bilmiyorum:  " + up(o.d) + " olabilir",
          "Cevabı Bilmiyorum: " + up(o.answer) + " olabilir",
          "ŞEYYYYYY....",
          "DUYAMADIM. SORUYU TEKRAR OKUR MUSUN."};
}

}  // namespace

// Case conversion comes in as up, so the caller's locale decides it; levels 3 to 5 leave the
// answer's case as it is.
std::vector<std::string> candidates(int level, const Options& o, const Upper& up) {
  switch (level) {
    case 3:
    case 5:
      return {"Cevabı Biliyorum. CEVAP : " + o.answer, "Muhtemelen CEVAP : " + o.answer};
    case 4:
      return {"CEVAP : " + o.answer + " olmalı.", "Muhtemelen CEVAP : " + o.answer};
    case 6:
    case 7: {
      auto list = guesses(o, up);
      list.push_back("Cevabı Bilmiyorum. Ama Büyük ihtimalle CEVAP : " + up(o.answer) +
                     " olabilir");
      // Level 6 has six entries, three of them naming the right answer; level 7 stops at five,
      // with two.
      if (level == 6) list.push_back("Büyük ihtimalle CEVAP : " + up(o.answer) + "'tır.");
      return list;
    }
    case 8: {
      auto list = guesses(o, up);
      list.push_back("Cevabı Bilmiyorum. Ama CEVAP : " + up(o.answer) + " olabilir");
      list.push_back("Hiç Bir Fikrim Yok.");
      return list;
    }
    case 9:
      return {"Hiç Bir Fikrim Yok. " + up(o.a) + " dene",
              " " + up(o.b) + " dene",
              "Hiç Bir Fikrim Yok. " + up(o.c) + " dene",
              "Hiç Bir Fikrim Yok. " + up(o.d) + " dene",
              "Hiç Bir Fikrim Yok. : " + up(o.answer) + " dene",
              "ŞEYYYYYY....",
              "Şıkları Tekrar Okurmusun"};
    case 10:
    case 11:
      return unsure(o, up);
    case 12: {
      // Nine entries in the end, three naming the right answer: its own guess, the repeat in
      // unsure() and the last line.
      auto list = unsure(o, up);
      list.push_back("SALLA GİTSİN");
      list.push_back("Cevap Kesinlikle: " + up(o.answer) + " 'dir.");
      return list;
    }
    default:
      // Also reached for levels 1 and 2; an empty list has no entry to pick, so callers must use
      // fixed_message() there.
      return {};
  }
}

}  // namespace phone
