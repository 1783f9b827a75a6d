#pragma once
// A text label: UTF-8 text drawn in its object's rectangle. Its setters mark the picture
// changed (see Engine::picture_changed) when they change what is drawn.

#include <string>

#include "host/core/component.h"
#include "host/core/geometry.h"

namespace host {

enum class Align { Left, Center, Right };

class Label final : public Component {
 public:
  const std::string& text() const { return text_; }
  void set_text(std::string text) { change(text_, std::move(text)); }
  const Color& color() const { return color_; }
  void set_color(Color color) { change(color_, color); }
  float size() const { return size_; }  // sp: dp of type, as large as the text may be
  void set_size(float size) { change(size_, size); }
  float min_size() const { return min_size_; }  // sp: the smallest it may shrink to, to fit
  void set_min_size(float size) { change(min_size_, size); }
  Align align() const { return align_; }
  void set_align(Align align) { change(align_, align); }
  bool bold() const { return bold_; }
  void set_bold(bool bold) { change(bold_, bold); }
  bool wrap() const { return wrap_; }  // word-wrap to the rectangle's width
  void set_wrap(bool wrap) { change(wrap_, wrap); }

 private:
  std::string text_;
  Color color_ = colors::white;
  float size_ = 28;
  float min_size_ = 12;
  Align align_ = Align::Center;
  bool bold_ = false;
  bool wrap_ = true;
};

}  // namespace host
