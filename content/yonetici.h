#pragma once
// yonetici: shows one question read from a line-based question file. Line 0 is the question,
// lines 1 to 4 the options A to D, line 5 the answer; the option lines become the names and the
// texts of the answer buttons.

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "host/core/component.h"
#include "host/services/text_resource.h"
#include "host/widgets/button.h"
#include "host/widgets/label.h"

class yonetici : public host::Component {
 public:
  using File = std::shared_ptr<const host::TextResource>;

  host::Ref<host::Label> soru_txt;  // the question
  File metin_belgesi_sorular;       // the question file, read at start
  File metin_belgesi_a, metin_belgesi_b, metin_belgesi_c, metin_belgesi_d;  // present; never read
  File metin_belgesi_cevap;                                                 // present; never read

 private:
  std::vector<std::string> sorular;  // the file's lines

 public:
  std::vector<host::Ref<host::Button>> cevap_buttonlari;  // entries 0 to 3: options A to D

 private:
  std::string cevap;                     // the answer line
  int ilk_satir = 0;                     // the question's line; nothing moves it
  int son_satir;                         // the answer's line
  [[maybe_unused]] int dogru_cevap = 0;  // present; never used

 public:
  yonetici();

  void start() override;  // reads the file and shows its question

  // For tests and tools: what start() kept.
  const std::vector<std::string>& lines() const { return sorular; }
  const std::string& answer() const { return cevap; }

 private:
  void soru_ekle(int ilk, int son);  // the question at line ilk, its answer at line son
};

// What keeps a question file from showing its question, worded for its author ("it has 3
// lines; ..."); empty when yonetici can show it.
std::string question_file_problem(std::string_view text);
