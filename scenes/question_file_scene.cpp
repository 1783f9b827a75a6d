// The question-file preview: a file's first question on the game's own boxes, so whoever writes
// a question file sees it as a player would.

#include "content/yonetici.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"

namespace scenes {

namespace {

constexpr host::Rect kTitle{40, 40, 1200, 60};
constexpr host::Rect kQuestion{40, 200, 1200, 170};
// Two columns below the question: A and B on top, C and D under them.
constexpr float kOptionW = 580, kOptionH = 80;
constexpr float kLeft = 40, kRight = 660, kTop = 410, kBottom = 520;
constexpr host::Rect kOptions[4] = {{kLeft, kTop, kOptionW, kOptionH},
                                    {kRight, kTop, kOptionW, kOptionH},
                                    {kLeft, kBottom, kOptionW, kOptionH},
                                    {kRight, kBottom, kOptionW, kOptionH}};
constexpr const char* kLetters[4] = {"A", "B", "C", "D"};

void build(host::Scene& scene, const std::shared_ptr<const host::TextResource>& file) {
  auto& canvas = stage::canvas(scene);

  auto& title = scene.add_widget(canvas, "Baslik", kTitle).add<host::Label>();
  title.set_text("SORU DOSYASI");
  title.set_color(stage::palette::gold);
  title.set_size(32);
  title.set_bold(true);

  auto& y = scene.add_object("Yonetici").add<yonetici>();
  y.soru_txt = host::ref_to(stage::question_box(scene, canvas, "Soru", kQuestion));
  for (int i = 0; i < 4; ++i) {
    auto box = stage::option_box(scene, canvas, std::string("Cevap") + kLetters[i], kLetters[i],
                                 kOptions[i]);
    y.cevap_buttonlari.push_back(host::ref_to(box.button));
  }
  // Files come from anyone's editor; a stray byte shows as U+FFFD instead of garbling a line.
  if (file) {
    y.metin_belgesi_sorular = host::make_text_resource(file->name, host::to_valid_utf8(file->text));
  }
}

}  // namespace

void add_question_file_scene(host::SceneRegistry& registry,
                             std::shared_ptr<const host::TextResource> file) {
  registry.add(kQuestionFileScene,
               [file = std::move(file)](host::Scene& scene) { build(scene, file); });
}

}  // namespace scenes
