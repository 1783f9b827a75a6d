#pragma once
// The look of the quiz stage, shared by the scenes that show a question: colours, the framed
// question box, the pointed option boxes and the rounded buttons, each with the parts inside it
// placed from the box's own size (place_*), so a scene's layout rules only place the boxes.

#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "host/core/component.h"
#include "host/core/scene.h"
#include "host/core/viewport.h"
#include "host/widgets/button.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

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
inline constexpr host::Color ladder{0.01f, 0.03f, 0.14f, 1};  // dark enough for red amounts
inline constexpr host::Color ink{0.02f, 0.03f, 0.10f, 1};     // text on light colours
}  // namespace palette

// Text sizes follow the screen: 1 on a 360 dp phone, growing with the shorter side.
float text_unit(const host::Viewport& v);

// The colour a text takes on `background`: its own where that reads (4.5:1), else dark ink or
// white, whichever reads better.
host::Color readable_on(host::Color background, host::Color designed);

class ReadableText : public host::Component {
 public:
  host::Ref<host::Image> image;
  std::vector<host::Ref<host::Label>> labels;

  void start() override;
  void update() override;

 private:
  std::vector<host::Color> designed_;
  // Judging costs powers every frame; the background rarely moves, so the last judgement is
  // kept with the background it was made on.
  std::optional<host::Color> judged_on_;
  std::vector<host::Color> readable_;
};

class KeyHint : public host::Component {
 public:
  std::string caption, key;

  void awake() override { update(); }
  void update() override;
};

// The pause cover's way on: a tap or a key, or a key alone where the screen takes no taps.
class PauseHint : public host::Component {
 public:
  void awake() override { follow(); }
  void on_pause_changed() override { follow(); }

 private:
  void follow();
};

class OptionLook : public host::Component {
 public:
  std::string letter;
  host::Ref<host::Image> image;
  host::Ref<host::Label> text, letter_label;
  host::Ref<host::Object> badge;      // the verdict's mark and word, on the box's top edge
  host::Ref<host::Object> kept_pick;  // red over the box: the pick that lost the game
  std::function<bool()> checking;     // whether an answer is being judged; empty: never locks
  std::function<bool()> game_over;    // the game has ended; empty: never

  OptionLook();
  void update() override;
  bool locked() const { return locked_; }

 private:
  bool locked_ = false;
  bool wrong_kept_ = false;  // judged wrong, and kept so while the game it ended is over
  // The colours read best on the box's last colour (see ReadableText).
  struct Readable {
    host::Color on, white, gold;
  };
  std::optional<Readable> readable_;
  const Readable& readable(host::Color box);
};

// A shape with a frame around it. A decoration (blocks = false) lets taps through.
host::Image& framed(host::Object& object, host::Color fill, host::Shape shape, host::Color outline,
                    float outline_width, bool blocks = true);

// The root of a scene, painted in the night colour; the scene's layout sizes it to the screen.
host::Object& canvas(host::Scene& scene, std::string name = "Canvas");

// A label on an object of its own. `min_size` 0: it does not shrink.
host::Label& text_line(host::Scene& scene, host::Object& parent, std::string name, std::string text,
                       float size, float min_size = 12);

// Text sizes follow the screen: `unit` is 1 on a small phone and grows with the shorter side.
void set_text_size(host::Label& label, float size, float min_size);

struct QuestionBox {
  host::Object& object;
  host::Label& label;
};
QuestionBox question_box(host::Scene& scene, host::Object& parent, std::string name);
void place(const QuestionBox& box, host::Rect canvas_rect);

struct OptionBox {
  host::Object& object;  // carries the button; its name becomes the option text at run time
  host::Button& button;
  host::Image& image;             // the button's target image
  host::Label& label;             // the first label below the button: the option text
  host::Label& letter;            // "A:"
  host::Object* badge = nullptr;  // an option's "✓ DOĞRU" or "✗ YANLIŞ" (see OptionLook)
};

// A pointed option box: "A:" in gold at its left, the option text after it.
OptionBox option_box(host::Scene& scene, host::Object& parent, std::string name,
                     std::string letter);
void place(const OptionBox& box, host::Rect canvas_rect);

// A rounded button with a caption. `key` (a key name, host/input/keys.h; empty for none) presses
// it, and shows after the caption as the keyboard prints it ("[Y]", "[Enter]") once the player has
// used a keyboard. Its text stays readable whatever its colour.
OptionBox text_button(host::Scene& scene, host::Object& parent, std::string name,
                      std::string caption, std::string key, host::Color color);
void place_button(const OptionBox& box, host::Rect canvas_rect);

// What a paused game shows over everything, until a tap or a key (host::ShownWhilePaused).
struct PauseCover {
  host::Object& object;
  host::Label& title;
  host::Label& text;
};
PauseCover pause_cover(host::Scene& scene, host::Object& root);
void place_pause(const PauseCover& cover, const host::Viewport& v);

}  // namespace scenes::stage
