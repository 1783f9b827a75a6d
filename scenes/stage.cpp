#include "scenes/stage.h"

namespace scenes::stage {

host::Image& framed(host::Object& object, host::Color fill, host::Shape shape, host::Color outline,
                    float outline_width, bool blocks) {
  auto& image = object.add<host::Image>();
  image.set_color(fill);
  image.set_shape(shape);
  image.set_outline(outline);
  image.set_outline_width(outline_width);
  image.raycast_target = blocks;
  return image;
}

host::Object& canvas(host::Scene& scene, std::string name) {
  auto& root = scene.add_widget(std::move(name), {0, 0, host::kCanvasWidth, host::kCanvasHeight});
  auto& image = root.add<host::Image>();
  image.set_color(palette::night);
  image.raycast_target = false;
  return root;
}

host::Label& question_box(host::Scene& scene, host::Object& parent, std::string name,
                          host::Rect rect) {
  auto& box = scene.add_widget(parent, std::move(name), rect);
  framed(box, palette::box, host::Shape::Hexagon, palette::frame, 3, false);
  auto& text = scene.add_widget(box, "Metin", {40, 10, rect.w - 80, rect.h - 20});
  auto& label = text.add<host::Label>();
  label.set_size(30);
  return label;
}

OptionBox option_box(host::Scene& scene, host::Object& parent, std::string name, std::string letter,
                     host::Rect rect) {
  auto& box = scene.add_widget(parent, std::move(name), rect);
  auto& image = framed(box, palette::box, host::Shape::Hexagon, palette::frame, 3);
  auto& button = box.add<host::Button>();
  button.target_image = host::ref_to(image);
  button.shortcuts = {letter};
  // The option text comes first below the button: it is what the 50:50 joker clears.
  auto& text = scene.add_widget(box, "Metin", {80, 0, rect.w - 100, rect.h});
  auto& label = text.add<host::Label>();
  label.set_size(26);
  label.set_align(host::Align::Left);
  auto& mark = scene.add_widget(box, "Harf", {30, 0, 50, rect.h});
  auto& letter_label = mark.add<host::Label>();
  letter_label.set_text(letter + ":");
  letter_label.set_color(palette::gold);
  letter_label.set_size(26);
  letter_label.set_bold(true);
  letter_label.set_align(host::Align::Left);
  return {box, button, image, label};
}

OptionBox text_button(host::Scene& scene, host::Object& parent, std::string name,
                      std::string caption, host::Rect rect, host::Color color) {
  auto& box = scene.add_widget(parent, std::move(name), rect);
  auto& image = framed(box, color, host::Shape::Rounded, palette::frame, 2);
  auto& button = box.add<host::Button>();
  button.target_image = host::ref_to(image);
  auto& text = scene.add_widget(box, "Metin", {6, 0, rect.w - 12, rect.h});
  auto& label = text.add<host::Label>();
  label.set_text(std::move(caption));
  label.set_size(22);
  label.set_bold(true);
  return {box, button, image, label};
}

}  // namespace scenes::stage
