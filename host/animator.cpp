/*
 * Plays one named clip at a time by writing tweened values straight into the object's rectangle,
 * image and label. Starting a clip rewinds its time and applies it at once; each later update adds
 * scaled frame time and reapplies it.
 */
#include "host/animator.h"

#include <cmath>
#include <numbers>

#include "host/engine.h"
#include "host/image.h"
#include "host/label.h"
#include "host/object.h"

namespace host {

void Animator::start() {
  if (!default_clip.empty()) play(default_clip);
}

void Animator::play(const std::string& clip) {
  for (const auto& c : clips) {
    if (c.name == clip) {
      // Points into clips, so that list must stay unchanged while the clip plays.
      current_ = &c;
      playing_ = clip;
      time_ = 0;
      apply();
      return;
    }
  }
  throw NotSupported("animator has no clip '" + clip + "'");
}

void Animator::update() {
  if (current_ == nullptr) return;
  time_ += engine().clock().delta_time();
  apply();
}

void Animator::apply() {
  auto& o = object();
  for (const auto& tween : current_->tweens) {
    // A period of zero or less holds the value at from. With period 2, from 10, to 20 and time
    // 0.5, phase is 0.25, t is 0.5 and value is 15.
    float phase = tween.period > 0 ? std::fmod(time_, tween.period) / tween.period : 0;
    // Eased there and back: 0 at the start of a period, 1 halfway.
    float t = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    float value = tween.from + (tween.to - tween.from) * t;
    switch (tween.property) {
      case TweenProperty::OffsetX:
        o.rect().set_offset({value, o.rect().offset().y});
        break;
      case TweenProperty::OffsetY:
        o.rect().set_offset({o.rect().offset().x, value});
        break;
      case TweenProperty::Scale:
        o.rect().set_scale(value);
        break;
      case TweenProperty::Alpha:
        if (auto image = o.get<Image>()) image->color.a = value;
        if (auto label = o.get<Label>()) label->color.a = value;
        break;
    }
  }
}

}  // namespace host
