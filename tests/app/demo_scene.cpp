/*
 * Builds two scenes: a stage with two answer buttons, two partly filled bars and a panel that
 * opens and closes, and a page that shows the text of a file. The stage's buttons are bound by
 * name to the actions Tally exposes, which count presses and switch the panel on and off. Opening
 * finds the panel by its place among the canvas's children, so the order in which the stage adds
 * them matters.
 */
#include "tests/app/demo_scene.h"

#include "host/core/engine.h"
#include "host/input/keys.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace demo {

namespace {

constexpr host::Color kBox{0.04f, 0.09f, 0.32f, 1};
constexpr host::Color kFrame{0.55f, 0.68f, 0.95f, 1};
constexpr host::Color kGold{1.0f, 0.78f, 0.18f, 1};

// Returns the image so that a caller can override the defaults, as the panel does with its colour.
host::Image& box(host::Object& o, host::Shape shape) {
  auto& image = o.add<host::Image>();
  image.set_color(kBox);
  image.set_shape(shape);
  image.set_outline(kFrame);
  image.set_outline_width(3);
  return image;
}

host::Label& text(host::Scene& s, host::Object& parent, host::Rect rect, std::string t) {
  auto& label = s.add_widget(parent, "Metin", rect).add<host::Label>();
  label.set_text(std::move(t));
  return label;
}

// The box image sits on the button's own object, while the caption is a child that covers the
// whole rectangle.
host::Button& button(host::Scene& s, host::Object& parent, const char* name, host::Rect rect,
                     host::Shape shape, std::string caption) {
  auto& o = s.add_widget(parent, name, rect);
  auto& b = o.add<host::Button>();
  b.target_image = host::ref_to(box(o, shape));
  text(s, o, {0, 0, rect.w, rect.h}, std::move(caption));
  return b;
}

void stage(host::Scene& s) {
  auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
  auto& tally = root.add<Tally>();
  auto self = host::ref_to(tally);
  text(s, root, {40, 40, 1200, 120},
       "Çağrı’nın “ilk” sorusu: Işığı görünce ŞÜPHELENEN öğretmen, İzmir’deki ğ ı ö ş ü Ç Ğ İ Ö "
       "Ş Ü harflerinin hepsini doğru yazabiliyor mu?")
      .set_size(30);

  auto& a = button(s, root, "A", kHexagon, host::Shape::Hexagon, "A: Ankara");
  a.shortcuts = {"A", "1"};
  a.bind(self, "a");
  auto& b = button(s, root, "B", kRounded, host::Shape::Rounded, "B: İstanbul");
  b.shortcuts = {"B", "2"};
  b.bind(self, "b");

  auto& bar = s.add_widget(root, "Bar", kQuarterBar).add<host::Image>();
  bar.set_color(kGold);
  bar.set_fill_direction(host::FillDirection::Horizontal);
  bar.set_fill(0.25f);
  auto& column = s.add_widget(root, "Column", kThirdColumn).add<host::Image>();
  column.set_color(kGold);
  column.set_fill_direction(host::FillDirection::Vertical);
  column.set_fill(1.0f / 3);

  // Unlike A and B, this button gets no image and no caption.
  auto& opener = s.add_widget(root, "PanelOpener", {900, 600, 200, 60});
  auto& open = opener.add<host::Button>();
  open.shortcuts = {"O"};
  open.bind(self, "open");

  auto& panel = s.add_widget(root, "Panel", kPanel);
  box(panel, host::Shape::Rounded).set_color({0.06f, 0.12f, 0.40f, 1});
  text(s, panel, {20, 20, 640, 60}, "SEYİRCİ JOKERİ").set_color(kGold);
  auto& close = s.add_widget(panel, "Kapat", {240, 330, 200, 60});
  auto& c = close.add<host::Button>();
  c.target_image = host::ref_to(box(close, host::Shape::Rounded));
  c.shortcuts = {host::keys::kEscape};
  c.bind(self, "close");
  // Hidden until "open" runs. The panel has to stay the last child added to the canvas, because
  // that action picks the last one.
  panel.set_active(false);
}

}  // namespace

// These names must match the strings passed to bind when the stage is built.
Tally::Tally() {
  expose("a", [this] { ++a; });
  expose("b", [this] { ++b; });
  expose("open", [this] {
    ++panel_opened;
    // The last child is the panel; a widget added to the canvas after it would be switched on in
    // its place.
    engine().find("Canvas")->children().back()->set_active(true);
  });
  expose("close", [this] { engine().find("Panel")->set_active(false); });
}

void register_scenes(host::SceneRegistry& registry) {
  registry.add(kStage, stage);
}

void add_file_scene(host::SceneRegistry& registry, std::shared_ptr<const host::TextResource> file) {
  // Capturing the shared pointer by value keeps the text alive as long as the registered builder.
  // It is dereferenced when the scene is built, so it must not be null.
  registry.add(kFileScene, [file](host::Scene& s) {
    auto& root = s.add_widget("Canvas", {0, 0, 1280, 720});
    text(s, root, {40, 40, 1200, 640}, file->text);
  });
}

}  // namespace demo
