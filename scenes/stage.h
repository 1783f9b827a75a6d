#pragma once
// The look of the quiz stage, shared by the scenes that show a question: colours, the framed
// question box and the pointed option boxes. Layout numbers of a scene stay in that scene.

#include <string>

#include "host/button.h"
#include "host/image.h"
#include "host/label.h"
#include "host/scene.h"

namespace scenes::stage {

namespace palette {
inline constexpr host::Color night{0.02f, 0.04f, 0.18f, 1};   // behind everything
inline constexpr host::Color box{0.04f, 0.09f, 0.32f, 1};     // question and option boxes
inline constexpr host::Color frame{0.55f, 0.68f, 0.95f, 1};   // their outlines
inline constexpr host::Color gold{1.0f, 0.78f, 0.18f, 1};     // safe amounts, titles
inline constexpr host::Color joker{0.10f, 0.22f, 0.55f, 1};   // unused joker buttons
inline constexpr host::Color dim{0.0f, 0.0f, 0.05f, 0.78f};   // behind a modal panel
inline constexpr host::Color panel{0.06f, 0.12f, 0.40f, 1};   // a panel's own box
inline constexpr host::Color action{0.05f, 0.45f, 0.25f, 1};  // play-again and friends
}  // namespace palette

// A shape with a frame around it. A decoration (blocks = false) lets taps through.
host::Image& framed(host::Object& object, host::Color fill, host::Shape shape, host::Color outline,
                    float outline_width, bool blocks = true);

// The full-canvas root of a scene, painted in the night colour.
host::Object& canvas(host::Scene& scene, std::string name = "Canvas");

// A framed hexagon holding a centred, wrapping label; returns the label.
host::Label& question_box(host::Scene& scene, host::Object& parent, std::string name,
                          host::Rect rect);

struct OptionBox {
  host::Object& object;  // carries the button; its name becomes the option text at run time
  host::Button& button;
  host::Image& image;  // the button's target image
  host::Label& label;  // the first label below the button: the option text
};

// A pointed option box: "A:" in gold at its left, the option text after it.
OptionBox option_box(host::Scene& scene, host::Object& parent, std::string name, std::string letter,
                     host::Rect rect);

// A plain rounded button with a caption, for joker and panel controls.
OptionBox text_button(host::Scene& scene, host::Object& parent, std::string name,
                      std::string caption, host::Rect rect, host::Color color);

}  // namespace scenes::stage
