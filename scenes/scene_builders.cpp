#include "scenes/scene_builders.h"

#include "ads/BannerReklam.h"
#include "ads/InterstitialReklam.h"
#include "host/widgets/animator.h"
#include "host/widgets/grid_layout.h"
#include "host/widgets/layout.h"
#include "scenes/keepers.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"
#include "ui/AnimationController.h"
#include "ui/GridCellSizing.h"

namespace scenes {

namespace {
// House units of the offline network; an SDK build replaces them with its own.
constexpr const char* kAndroidBanner = "yarisma/android/banner";
constexpr const char* kIosBanner = "yarisma/ios/banner";
constexpr const char* kAndroidInterstitial = "yarisma/android/interstitial";
constexpr const char* kIosInterstitial = "yarisma/ios/interstitial";
}  // namespace

void add_banner(host::Object& carrier) {
  auto& banner = carrier.add<BannerReklam>();
  banner.androidBannerReklamID = kAndroidBanner;
  banner.iosBannerReklamID = kIosBanner;
}

void add_interstitial(host::Object& carrier) {
  auto& interstitial = carrier.add<InterstitialReklam>();
  interstitial.androidInterstitialReklamID = kAndroidInterstitial;
  interstitial.iosInterstitialReklamID = kIosInterstitial;
}

void add_answer_grid_sizing(host::Object& grid) {
  grid.add<GridTest>();
}

host::Object& add_speaker(host::Scene& s, host::Object& parent) {
  auto speaker = stage::text_button(s, parent, "Ses", "", "", stage::palette::joker);
  speaker.button.shortcuts = {"M"};
  auto& mute = speaker.object.add<MuteButton>();
  speaker.button.bind(host::ref_to(mute), "toggle");
  // A speaker drawn from shapes, left of the centre: a box, a cone, two bars of sound, and a
  // red bar across when muted. Shapes rather than glyphs: they read at any button size and in
  // any font. Its parts are tied to the button's rectangle.
  auto mark = [&](host::Object& parent, const char* name, host::Shape shape, host::Anchors at,
                  host::Color color) -> host::Object& {
    auto& object = s.add_widget(parent, name, {0, 0, 10, 10});
    object.rect().set_anchors(at);
    auto& image = object.add<host::Image>();
    image.set_shape(shape);
    image.set_color(color);
    image.raycast_target = false;
    return object;
  };
  const host::Color white = host::colors::white;
  mark(speaker.object, "Govde", host::Shape::Rectangle, {{0.18f, 0.38f}, {0.32f, 0.62f}}, white);
  mark(speaker.object, "Koni", host::Shape::Triangle, {{0.2f, 0.2f}, {0.5f, 0.8f}}, white);
  auto& waves = s.add_widget(speaker.object, "Dalga", {0, 0, 10, 10});
  waves.rect().set_anchors({});
  mark(waves, "Yakin", host::Shape::Rounded, {{0.58f, 0.39f}, {0.65f, 0.61f}}, white);
  mark(waves, "Uzak", host::Shape::Rounded, {{0.72f, 0.29f}, {0.79f, 0.71f}}, white);
  mute.waves = waves.ref();
  mute.cross = mark(speaker.object, "Carpi", host::Shape::Slash, {{0.14f, 0.16f}, {0.86f, 0.84f}},
                    {1.0f, 0.25f, 0.2f, 1})
                   .ref();
  return speaker.object;
}

void place_speaker(host::Object& speaker, host::Rect r) {
  host::layout::place(speaker, r);
}

host::Label& add_best_line(host::Scene& s, host::Object& box, host::Rect rect) {
  auto& label = s.add_widget(box, "EnIyi", rect).add<host::Label>();
  label.set_size(24);
  label.set_color(stage::palette::gold);
  return label;
}

void add_title_animation(host::Object& title) {
  auto& animator = title.add<host::Animator>();
  animator.clips = {{"nabiz", {{host::TweenProperty::Scale, 1.0f, 1.04f, 3.0f}}}};
  animator.default_clip = "nabiz";
  // Decoration: two beats when the quiz opens, then still, so a waiting game can sleep.
  animator.cycles = 2;
  animator.frame_rate = 30;
  title.add<AnimationController>();
}

void register_game_scenes(host::SceneRegistry& registry) {
  registry.add(kQuizScene, build_quiz_scene);
  registry.add(kWinScene, build_win_scene);
}

}  // namespace scenes
