#include "scenes/stage.h"

#include <algorithm>

#include "host/core/engine.h"
#include "host/input/keys.h"
#include "host/widgets/layout.h"
#include "host/widgets/pause.h"
#include "scenes/names.h"

namespace scenes::stage {

namespace {
// How far a pointed box's ends reach in, as the painters draw them.
float point_of(host::Rect r) {
  // The width cap matters for narrow boxes: 400 by 60 gives min(21, 100) = 21, while 60 by 60
  // gives min(21, 15) = 15, so the two points never take more than half the width.
  return std::min(0.35f * r.h, 0.25f * r.w);
}
}  // namespace

// A shorter side of 720 gives 2; below 360 the unit stays at 1, and from 1080 on it stays at 3.
float text_unit(const host::Viewport& v) {
  return host::layout::clamp(v.shorter() / 360, 1, 3);
}

using palette::ink;

// The background is blended with the night colour first, because a translucent one is seen with
// the night behind it. When neither fallback reads better, ink wins.
host::Color readable_on(host::Color background, host::Color designed) {
  const host::Color bg = host::over(palette::night, background);
  if (host::contrast_ratio(designed, bg) >= 4.5f) return designed;
  return host::contrast_ratio(ink, bg) >= host::contrast_ratio(host::colors::white, bg)
             ? ink
             : host::colors::white;
}

// The labels need their designed colours before this runs: what they hold here is what every later
// judgement starts from.
void ReadableText::start() {
  designed_.clear();
  for (const auto& l : labels) designed_.push_back(l->color());
}

void ReadableText::update() {
  const host::Color bg = image->color();
  // Empty before the first judgement, so the first update always judges.
  if (judged_on_ != bg) {
    judged_on_ = bg;
    readable_.clear();
    for (const auto& designed : designed_) readable_.push_back(readable_on(bg, designed));
  }
  // Judging from the designed colours, not the current ones, lets a label return to its own colour
  // when the background allows it. The second bound leaves alone a label added after start, which
  // has no judged colour.
  for (std::size_t i = 0; i < labels.size() && i < readable_.size(); ++i) {
    labels[i]->set_color(readable_[i]);
  }
}

void KeyHint::update() {
  auto label = object().get<host::Label>();
  label->set_text(engine().keyboard_used() ? caption + " " + key : caption);
}

void PauseHint::follow() {
  object().get<host::Label>()->set_text(
      engine().has_pointer() ? "Devam etmek için ekrana dokunun ya da bir tuşa basın."
                             : "Devam etmek için bir tuşa basın.");
}

OptionLook::OptionLook() {
  // Bound before the answer check's own binding: a tap the check ignores locks nothing.
  expose("kilitle", [this] {
    // An unset callback is tested first, since calling an empty std::function throws. The lock
    // lasts only if checking() is true by the next update, which otherwise drops it.
    if (checking && !checking()) locked_ = true;
  });
}

void OptionLook::update() {
  const bool over = game_over && game_over();
  // Red is remembered while the game is over, even after the image has its own colour back; the
  // first update with the game running and the image no longer red forgets it.
  if (image->color() == host::colors::red) {
    wrong_kept_ = true;
  } else if (!over) {
    wrong_kept_ = false;
  }
  if (kept_pick) kept_pick->set_active(wrong_kept_);
  const host::Color c = wrong_kept_ ? host::colors::red : image->color();
  const bool right = c == host::colors::green, wrong = c == host::colors::red;
  // The gold lock ends with the verdict or with the check, whichever is seen first.
  if (right || wrong || !checking || !checking()) locked_ = false;
  badge->set_active(right || wrong);
  if (right || wrong) {
    badge->get<host::Image>()->set_color(c);
    auto word = badge->get<host::Label>();
    word->set_text(right ? "✓ DOĞRU" : "✗ YANLIŞ");
    word->set_color(readable(c).white);
  }
  image->set_outline(locked_ ? palette::gold : palette::frame);
  image->set_outline_width(locked_ ? 6.0f : 3.0f);
  text->set_color(readable(c).white);
  letter_label->set_color(readable(c).gold);
}

// Remembers one box colour at a time. The returned reference is to the member itself, so a call
// with another colour changes what it shows.
const OptionLook::Readable& OptionLook::readable(host::Color box) {
  if (!readable_ || readable_->on != box) {
    readable_ =
        Readable{box, readable_on(box, host::colors::white), readable_on(box, palette::gold)};
  }
  return *readable_;
}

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

host::Label& text_line(host::Scene& scene, host::Object& parent, std::string name, std::string text,
                       float size, float min_size) {
  auto& label = scene.add_widget(parent, std::move(name), {0, 0, 10, 10}).add<host::Label>();
  label.set_text(std::move(text));
  set_text_size(label, size, min_size);
  return label;
}

void set_text_size(host::Label& label, float size, float min_size) {
  label.set_size(size);
  // The minimum never exceeds the size: 22 with a minimum of 12 keeps 12, but 10 with 12 gets 10.
  label.set_min_size(min_size > 0 ? std::min(min_size, size) : size);
}

QuestionBox question_box(host::Scene& scene, host::Object& parent, std::string name) {
  auto& box = scene.add_widget(parent, std::move(name), {0, 0, 10, 10});
  framed(box, palette::box, host::Shape::Hexagon, palette::frame, 3, false);
  auto& label = text_line(scene, box, "Metin", "", 30, host::layout::kBodyText);
  return {box, label};
}

void place(const QuestionBox& box, host::Rect r) {
  host::layout::place(box.object, r);
  // For a 400 by 60 box the point is 21, so the text starts 22.8 in from either end.
  const float inset = point_of(r) * 0.8f + 6;
  box.label.object().rect().set_anchors({{0, 0}, {1, 1}, inset, 1, inset, 1});
}

OptionBox option_box(host::Scene& scene, host::Object& parent, std::string name,
                     std::string letter) {
  auto& box = scene.add_widget(parent, std::move(name), {0, 0, 10, 10});
  auto& image = framed(box, palette::box, host::Shape::Hexagon, palette::frame, 3);
  auto& button = box.add<host::Button>();
  button.target_image = host::ref_to(image);
  button.shortcuts = {letter};
  // The player's wrong pick, kept red over the box once the game it lost is over (the game
  // gives the box its own colour back); below the texts, above the box.
  auto& kept = scene.add_widget(box, "Secim", {0, 0, 10, 10});
  kept.rect().set_anchors({{0, 0}, {1, 1}, 3, 3, 3, 3});  // inside the box's own frame
  framed(kept, host::colors::red, host::Shape::Hexagon, host::colors::clear, 0, false);
  kept.set_active(false);
  // The option text comes first below the button: it is what the 50:50 joker clears.
  auto& label = text_line(scene, box, "Metin", "", 26, host::layout::kBodyText);
  label.set_align(host::Align::Left);
  auto& letter_label = text_line(scene, box, "Harf", letter + ":", 26);
  letter_label.set_color(palette::gold);
  letter_label.set_bold(true);
  letter_label.set_align(host::Align::Left);  // against the text, whatever the cells round to
  auto& badge = scene.add_widget(box, "Karar", {0, 0, 10, 10});
  framed(badge, host::colors::green, host::Shape::Rounded, palette::ink, 1, false);
  auto& word = badge.add<host::Label>();
  word.set_bold(true);
  badge.set_active(false);
  auto& look = box.add<OptionLook>();
  // The checking and game_over callbacks stay empty here. Until the scene sets them, the box
  // neither locks nor keeps a lost pick red.
  look.letter = letter;
  look.image = host::ref_to(image);
  look.text = host::ref_to(label);
  look.letter_label = host::ref_to(letter_label);
  look.badge = badge.ref();
  look.kept_pick = kept.ref();
  return {box, button, image, label, letter_label, &badge};
}

void place(const OptionBox& box, host::Rect r) {
  host::layout::place(box.object, r);
  const float point = point_of(r);
  // Read from the letter's current size, so set the text sizes before placing. At size 26 the slot
  // is 34.2; in a 400 by 60 box the letter spans 13.65 to 47.85 and the text starts at 49.85.
  const float slot = box.letter.size() * 1.2f + 3;  // "A:" in bold
  box.letter.object().rect().set_anchors(
      {{0, 0}, {0, 1}, point * 0.65f, 2, -(point * 0.65f + slot), 2});
  box.label.object().rect().set_anchors(
      {{0, 0}, {1, 1}, point * 0.65f + slot + 2, 2, point * 0.4f + 2, 2});
  // The verdict sits on the top edge at the right, over the frame, clear of the text's lines.
  const float word = std::clamp(r.h * 0.28f, 12.0f, 20.0f);
  // Needs a box from option_box: a text_button has no badge and goes through place_button.
  auto& badge_label = *box.badge->get<host::Label>();
  set_text_size(badge_label, word, host::layout::kMinText);
  const float bw = word * 8, bh = word * 1.35f;  // room for the word in a terminal's cells too
  // Equal negative offsets above and below centre the badge on the top edge. At height 60 the word
  // is 16.8, the badge 134.4 wide, ending one point short of the right edge.
  box.badge->rect().set_anchors({{1, 0}, {1, 0}, -(point + bw), -bh / 2, point, -bh / 2});
}

OptionBox text_button(host::Scene& scene, host::Object& parent, std::string name,
                      std::string caption, std::string key, host::Color color) {
  auto& box = scene.add_widget(parent, std::move(name), {0, 0, 10, 10});
  auto& image = framed(box, color, host::Shape::Rounded, palette::frame, 2);
  auto& button = box.add<host::Button>();
  button.target_image = host::ref_to(image);
  auto& label = text_line(scene, box, "Metin", caption, 22);
  label.set_bold(true);
  label.object().rect().set_anchors({{0, 0}, {1, 1}, 1, 2, 1, 2});  // a narrow joker's word fits
  if (!key.empty()) {
    auto& hint = label.object().add<KeyHint>();
    hint.caption = std::move(caption);
    // Built in one piece: GCC 12 at -O3 misreads "[" + label + "]" as an overlapping copy.
    const std::string shown = host::key_label(key);
    // Uses the key before the next line moves it away.
    hint.key = std::string(1, '[').append(shown).append(1, ']');
    button.shortcuts = {std::move(key)};
  }
  auto& readable = box.add<ReadableText>();
  readable.image = host::ref_to(image);
  readable.labels = {host::ref_to(label)};
  // There is no separate letter, so the caption label fills both places and the badge stays null.
  return {box, button, image, label, label};
}

void place_button(const OptionBox& box, host::Rect r) {
  host::layout::place(box.object, r);
}

PauseCover pause_cover(host::Scene& scene, host::Object& root) {
  auto& cover = scene.add_widget(root, "Duraklatildi", {0, 0, 10, 10});
  cover.rect().set_anchors({});
  // Opaque: a paused game shows nothing that could be read as going on.
  cover.add<host::Image>().set_color({0.01f, 0.02f, 0.10f, 1});
  auto& title = text_line(scene, cover, "Baslik", "DURAKLATILDI", 40);
  title.set_color(palette::gold);
  title.set_bold(true);
  auto& text = text_line(scene, cover, names::kMessage, "", 24);
  text.object().add<PauseHint>();
  cover.add<host::ShownWhilePaused>();
  return {cover, title, text};
}

void place_pause(const PauseCover& cover, const host::Viewport& v) {
  namespace L = host::layout;
  const float u = L::clamp(v.shorter() / 360, 1, 3);
  set_text_size(cover.title, 26 * u, 16);
  set_text_size(cover.text, 17 * u, L::kMinText);
  const float w = std::min(v.width - 32, 340 * u);
  // Room for one title line and three lines of text. With u at 1 that is 30.42 and 59.67; the
  // extra 16 in the box covers the gap of 8 and leaves 8 to spare.
  const float th = 26 * u * 1.17f, xh = 3 * 17 * u * 1.17f;
  const host::Rect box{(v.width - w) / 2, (v.height - th - xh - 16) / 2, w, th + xh + 16};
  const auto rows = L::rows(box, 8, {{th, 0}, {xh, 1}});
  L::place(cover.title.object(), rows[0]);
  L::place(cover.text.object(), rows[1]);
}

}  // namespace scenes::stage
