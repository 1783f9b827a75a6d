#include "scenes/scene_builders.h"

#include "ads/BannerReklam.h"
#include "ads/InterstitialReklam.h"
#include "host/animator.h"
#include "host/grid_layout.h"
#include "host/layout.h"
#include "scenes/keepers.h"
#include "scenes/scenes.h"
#include "scenes/stage.h"
#include "ui/AnimationController.h"
#include "ui/GridTest.h"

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
  // A speaker drawn from a box, a cone and its sound waves, left of the centre; its parts are
  // tied to the button's rectangle, their sizes set by place_speaker.
  auto& body = s.add_widget(speaker.object, "Govde", {0, 0, 10, 10});
  body.rect().set_anchors({{0.18f, 0.38f}, {0.18f + 8.0f / 56, 0.38f + 14.0f / 56}});
  auto& body_image = body.add<host::Image>();
  body_image.raycast_target = false;
  auto cone = [&](const char* name, const char* glyph, host::Anchors at,
                  host::Color color) -> host::Object& {
    auto& object = s.add_widget(speaker.object, name, {0, 0, 10, 10});
    object.rect().set_anchors(at);
    auto& label = object.add<host::Label>();
    label.set_text(glyph);
    label.set_color(color);
    label.set_wrap(false);
    return object;
  };
  cone("Koni", "◀", {{0.06f, 0}, {0.7f, 1}}, host::colors::white);  // room for the glyph
  mute.waves = cone("Dalga", ")", {{0.5f, 0}, {0.95f, 1}}, host::colors::white).ref();
  mute.cross = cone("Carpi", "╲", {}, {1.0f, 0.25f, 0.2f, 1}).ref();
  return speaker.object;
}

void place_speaker(host::Object& speaker, host::Rect r) {
  host::layout::place(speaker, r);
  const float unit = r.h / 56;
  for (const auto& part : speaker.children()) {
    auto label = part->get<host::Label>();
    if (!label) continue;
    // Drawn marks rather than text: they take the size the button gives them.
    const float size = (part->name() == "Carpi" ? 44 : 30) * unit;
    label->set_size(size);
    label->set_min_size(size);
  }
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
