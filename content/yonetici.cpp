#include "content/yonetici.h"

#include <cstddef>
#include <string_view>

#include "host/errors.h"
#include "host/object.h"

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
    cevap_buttonlari.at(i)->object().label_in_children()->set_text(
        line(ilk + 1 + static_cast<int>(i)));
  }
}
