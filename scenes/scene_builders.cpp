#include "scenes/scene_builders.h"

#include "ads/BannerReklam.h"
#include "ads/InterstitialReklam.h"
#include "host/animator.h"
#include "host/grid_layout.h"
#include "scenes/scenes.h"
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
