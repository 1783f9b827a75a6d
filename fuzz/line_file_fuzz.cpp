// Arbitrary bytes as a question file, loaded the way the game loads a scene: once as they are on
// a bare scene with yonetici, once through the question-file preview. Besides crashes and UB it
// checks what must hold for any file, and checks to_valid_utf8 against ICU's own decoder.

#include <unicode/utf8.h>

#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <string_view>

#include "content/yonetici.h"
#include "host/headless/driver.h"
#include "scenes/scenes.h"
#include "tests/support/forgetful_ads.h"

namespace {

constexpr const char* kRawScene = "Fuzz/Raw";

void check(bool ok, const char* what) {
  if (ok) return;
  std::fprintf(stderr, "line_file_fuzz: %s\n", what);
  std::abort();
}

// Scene data reads the file when a scene is built; each input rewrites it before its loads.
const std::shared_ptr<host::TextResource> g_file = std::make_shared<host::TextResource>();

void raw_scene(host::Scene& s) {
  auto& canvas = s.add_widget("Canvas", {0, 0, 1280, 720});
  auto& y = s.add_object("Yonetici").add<yonetici>();
  y.metin_belgesi_sorular = g_file;
  y.soru_txt = host::ref_to(s.add_widget(canvas, "Soru", {0, 0, 100, 100}).add<host::Label>());
  for (int i = 0; i < 4; ++i) {
    auto& box = s.add_widget(canvas, "Cevap", {0, 0, 100, 100});
    y.cevap_buttonlari.push_back(host::ref_to(box.add<host::Button>()));
    s.add_widget(box, "Metin", {0, 0, 100, 100}).add<host::Label>();
  }
}

host::headless::Driver& driver() {
  static host::headless::Driver d(std::make_unique<support::ForgetfulAds>(),
                                  [](host::SceneRegistry& r) {
                                    r.add(kRawScene, raw_scene);
                                    scenes::add_question_file_scene(r, g_file);
                                  });
  return d;
}

yonetici& loaded(const char* path) {
  auto& d = driver();
  d.log().clear();
  d.engine().load_scene_now(path);
  d.step();
  // By component, not by name: an option line can rename a button to anything, "Yonetici" too.
  yonetici* found = nullptr;
  d.engine().for_each_object([&](host::Object& o) {
    if (found == nullptr) found = o.get<yonetici>().get_if();
  });
  check(found != nullptr, "no yonetici in the scene");
  return *found;
}

std::string first_line(std::string_view text) {
  return std::string(text.substr(0, text.find('\n')));
}

// The same replacement by ICU's decoder, which substitutes maximal subparts too.
std::string icu_valid_utf8(std::string_view text) {
  const auto* s = reinterpret_cast<const std::uint8_t*>(text.data());
  const auto length = static_cast<std::int32_t>(text.size());
  std::string out;
  for (std::int32_t i = 0; i < length;) {
    const std::int32_t start = i;
    UChar32 c;
    U8_NEXT_OR_FFFD(s, i, length, c);
    if (c == 0xFFFD) {
      out += "\xEF\xBF\xBD";
    } else {
      out.append(text.substr(static_cast<std::size_t>(start), static_cast<std::size_t>(i - start)));
    }
  }
  return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  if (size > (1u << 20)) return -1;  // not a question file
  const std::string bytes(reinterpret_cast<const char*>(data), size);
  g_file->text = bytes;

  {
    const yonetici& y = loaded(kRawScene);
    std::string joined;
    for (std::size_t i = 0; i < y.lines().size(); ++i) joined += (i ? "\n" : "") + y.lines()[i];
    check(joined == bytes, "the lines do not join back into the file");
    check(y.soru_txt->text() == first_line(bytes), "the question is not the first line");
    const bool complete = y.lines().size() >= 6;
    check(driver().log().error_count() == (complete ? 0u : 1u), "unexpected error count");
    if (complete) check(y.answer() == y.lines()[5], "the answer is not line 5");
  }

  const std::string valid = host::to_valid_utf8(bytes);
  check(valid == icu_valid_utf8(bytes), "to_valid_utf8 differs from ICU");
  check(host::to_valid_utf8(valid) == valid, "to_valid_utf8 is not idempotent");

  {
    const yonetici& y = loaded(scenes::kQuestionFileScene);
    check(y.soru_txt->text() == first_line(valid),
          "the preview does not show the valid first line");
    check(driver().log().error_count() <= 1, "the preview logged more than one error");
  }
  return 0;
}
