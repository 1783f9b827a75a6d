/*
 * Swings the offset, scale or alpha of the animator's own object through one clip, chosen by name.
 * play() picks the clip and sets its pose at time zero; update() then advances the time, applies
 * the tweens again and asks the engine for another frame. Once the clip rests, time stands still
 * and no frames are asked for until play() is called again.
 */
#include "host/widgets/animator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "host/core/engine.h"
#include "host/core/object.h"
#include "host/widgets/image.h"
#include "host/widgets/label.h"

namespace host {

void Animator::start() {
  if (!default_clip.empty()) play(default_clip);
}

void Animator::play(const std::string& clip) {
  for (const auto& c : clips) {
    if (c.name == clip) {
      // Points into clips, so that vector must not be changed while the clip is in use.
      current_ = &c;
      playing_ = clip;
      time_ = 0;
      apply();
      return;
    }
  }
  throw NotSupported("animator has no clip '" + clip + "'");
}

bool Animator::resting() const {
  if (current_ == nullptr) return true;
  // With no cycle count or no tweens there is no end to reach, so the clip never rests.
  if (cycles <= 0 || current_->tweens.empty()) return false;
  return time_ >= current_->tweens.front().period * static_cast<float>(cycles);
}

void Animator::update() {
  if (resting()) return;
  time_ += engine().clock().delta_time();
  if (cycles > 0 && !current_->tweens.empty()) {
    // Rests where a period starts, as it began.
    time_ = std::min(time_, current_->tweens.front().period * static_cast<float>(cycles));
  }
  apply();
  if (resting()) return;
  // The rate is in scaled time: a slowed clock moves the clip slower and needs fewer frames.
  const float scale = engine().clock().time_scale();
  if (frame_rate <= 0) {
    engine().request_frame(0);
  } else if (scale > 0) {
    // A rate of 10 at time scale 0.5 asks for a frame in 0.2 seconds; at scale 0 none is asked
    // for.
    engine().request_frame(1 / (frame_rate * scale));
  }
}

void Animator::apply() {
  auto& o = object();
  for (const auto& tween : current_->tweens) {
    float phase = tween.period > 0 ? std::fmod(time_, tween.period) / tween.period : 0;
    // Eased there and back: 0 at the start of a period, 1 halfway.
    float t = 0.5f - 0.5f * std::cos(2 * std::numbers::pi_v<float> * phase);
    // From 10 to 20 over a period of 2: at time 0.5 the phase is 0.25, t is 0.5 and the value 15.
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
        if (auto image = o.get<Image>()) {
          Color c = image->color();
          c.a = value;
          image->set_color(c);
        }
        if (auto label = o.get<Label>()) {
          Color c = label->color();
          c.a = value;
          label->set_color(c);
        }
        break;
    }
  }
}

}  // namespace host
