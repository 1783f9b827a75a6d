#include "scenes/stage.h"

namespace scenes::stage {

host::Image& framed(host::Object& object, host::Color fill, host::Shape shape, host::Color outline,
                    float outline_width, bool blocks) {
  auto& image = object.add<host::Image>();
  image.color = fill;
  image.shape = shape;
  image.outline = outline;
  image.outline_width = outline_width;
  image.raycast_target = blocks;
  return image;
}

host::Object& canvas(host::Scene& scene, std::string name) {
  auto& root = scene.add_widget(std::move(name), {0, 0, host::kCanvasWidth, host::kCanvasHeight});
  auto& image = root.add<host::Image>();
  image.color = palette::night;
  image.raycast_target = false;
  return root;
}

host::Label& question_box(host::Scene& scene, host::Object& parent, std::string name,
                          host::Rect rect) {
  auto& box = scene.add_widget(parent, std::move(name), rect);
  framed(box, palette::box, host::Shape::Hexagon, palette::frame, 3, false);
  auto& text = scene.add_widget(box, "Metin", {40, 10, rect.w - 80, rect.h - 20});
  auto& label = text.add<host::Label>();
  label.size = 30;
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
  label.size = 26;
  label.align = host::Align::Left;
  auto& mark = scene.add_widget(box, "Harf", {30, 0, 50, rect.h});
  auto& letter_label = mark.add<host::Label>();
  letter_label.text = letter + ":";
  letter_label.color = palette::gold;
  letter_label.size = 26;
  letter_label.bold = true;
  letter_label.align = host::Align::Left;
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
  label.text = std::move(caption);
  label.size = 22;
  label.bold = true;
  return {box, button, image, label};
}

}  // namespace scenes::stage
