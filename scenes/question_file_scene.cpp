// The question-file preview: a file's first question on the game's own boxes, so whoever writes
// a question file sees it as a player would.

#include "content/yonetici.h"
#include "host/widgets/layout.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"

namespace scenes {

namespace {

constexpr const char* kLetters[4] = {"A", "B", "C", "D"};

struct Boxes {
  host::Object* root;
  host::Label* title;
  std::shared_ptr<stage::QuestionBox> question;
  std::vector<stage::OptionBox> options;
};

// The title, the question, and the options two by two (one above another on a narrow screen).
void place(Boxes& b, const host::Viewport& v) {
  namespace L = host::layout;
  const float u = stage::text_unit(v), m = L::clamp(v.shorter() * 0.04f, 8, 40);
  L::place(*b.root, {0, 0, v.width, v.height});
  const bool narrow = v.width < 560;
  const float options = narrow ? 4 * 56 + 3 * 8 : 2 * 64 + 8;
  const auto rows = L::rows({m, m, v.width - 2 * m, v.height - 2 * m}, 16,
                            {{40, 0.3f, 60 * u}, {80, 2}, {options, 1.6f}});
  stage::set_text_size(*b.title, 20 * u, 14);
  L::place(b.title->object(), rows[0]);
  stage::set_text_size(b.question->label, 18 * u, L::kBodyText);
  stage::place(*b.question, rows[1]);
  const auto lines = L::rows(rows[2], 8, std::vector<L::Span>(narrow ? 4 : 2, {48, 1}));
  for (std::size_t i = 0; i < b.options.size(); ++i) {
    stage::set_text_size(b.options[i].label, 18 * u, L::kBodyText);
    stage::set_text_size(b.options[i].letter, 18 * u, L::kMinText);
    if (narrow) {
      stage::place(b.options[i], lines[i]);
    } else {
      const auto cols = L::columns(lines[i / 2], 24, {{0, 1}, {0, 1}});
      stage::place(b.options[i], cols[i % 2]);
    }
  }
}

void build(host::Scene& scene, const std::shared_ptr<const host::TextResource>& file) {
  auto& canvas = stage::canvas(scene);
  auto boxes = std::make_shared<Boxes>();
  boxes->root = &canvas;

  auto& title = stage::text_line(scene, canvas, "Baslik", "SORU DOSYASI", 32);
  title.set_color(stage::palette::gold);
  title.set_bold(true);
  boxes->title = &title;

  auto& y = scene.add_object("Yonetici").add<yonetici>();
  boxes->question =
      std::make_shared<stage::QuestionBox>(stage::question_box(scene, canvas, "Soru"));
  y.soru_txt = host::ref_to(boxes->question->label);
  for (int i = 0; i < 4; ++i) {
    boxes->options.push_back(
        stage::option_box(scene, canvas, std::string("Cevap") + kLetters[i], kLetters[i]));
    y.cevap_buttonlari.push_back(host::ref_to(boxes->options.back().button));
  }
  canvas.add<host::Layout>().add("any", {}, [boxes](const host::Viewport& v) { place(*boxes, v); });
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
