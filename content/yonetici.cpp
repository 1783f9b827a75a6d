#include "content/yonetici.h"

#include <algorithm>
#include <cstddef>
#include <string_view>

#include "host/core/errors.h"
#include "host/core/object.h"

namespace {

// Cut only at LF: a CR stays at the end of its line, so a file saved with CRLF shows it.
std::vector<std::string> split_lines(std::string_view text) {
  std::vector<std::string> lines;
  std::size_t begin = 0;
  std::size_t end = text.find('\n');
  while (end != std::string_view::npos) {
    lines.emplace_back(text.substr(begin, end - begin));
    begin = end + 1;
    end = text.find('\n', begin);
  }
  lines.emplace_back(text.substr(begin));
  return lines;
}

}  // namespace

std::string question_file_problem(std::string_view text) {
  constexpr std::size_t kNeeded = 6;  // the question, options A to D, the answer
  const std::size_t breaks = static_cast<std::size_t>(std::count(text.begin(), text.end(), '\n'));
  if (breaks + 1 >= kNeeded) return {};
  // Counted as an editor shows them: a final line feed ends a line, it does not start one.
  const std::size_t lines = breaks + (text.empty() || text.back() == '\n' ? 0 : 1);
  const std::string has = lines == 0   ? "it is empty"
                          : lines == 1 ? "it has 1 line"
                                       : "it has " + std::to_string(lines) + " lines";
  return has + ", and a question needs 6: the question, options A to D and the answer, one a line";
}

yonetici::yonetici() {
  son_satir = 5;
}

void yonetici::start() {
  if (!metin_belgesi_sorular) {
    throw host::MissingReference("yonetici has no question file (metin_belgesi_sorular)");
  }
  sorular = split_lines(metin_belgesi_sorular->text);
  soru_ekle(ilk_satir, son_satir);
}

void yonetici::soru_ekle(int ilk, int son) {
  const auto line = [this](int n) -> const std::string& {
    return sorular.at(static_cast<std::size_t>(n));
  };
  soru_txt->set_text(line(ilk));
  cevap = line(son);
  // Every button is named before any label is set: a fault halfway leaves names, not labels.
  for (std::size_t i = 0; i < 4; ++i) {
    cevap_buttonlari.at(i)->object().set_name(line(ilk + 1 + static_cast<int>(i)));
  }
  for (std::size_t i = 0; i < 4; ++i) {
    cevap_buttonlari.at(i)->object().get_in_children<host::Label>()->set_text(
        line(ilk + 1 + static_cast<int>(i)));
  }
}
