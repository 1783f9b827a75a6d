#pragma once
// The animator: plays one named looping clip of simple property tweens on its own object.
// A tween swings a property from `from` to `to` and back over `period` scaled seconds.
// A decorative clip need not keep the game awake: `cycles` ends it at rest after that many
// periods of its first tween, and `frame_rate` asks for no more frames than that while it plays.

#include <string>
#include <vector>

#include "host/core/component.h"

namespace host {

enum class TweenProperty { OffsetX, OffsetY, Scale, Alpha };

struct Tween {
  TweenProperty property;
  float from;
  float to;
  float period;  // scaled seconds for one swing there and back
};

struct AnimationClip {
  std::string name;
  std::vector<Tween> tweens;
};

class Animator final : public Component {
 public:
  std::vector<AnimationClip> clips;
  std::string default_clip;  // played from the start when set
  int cycles = 0;            // periods to play before resting; 0: for ever
  float frame_rate = 0;      // frames a second it asks for; 0: every frame

  void start() override;
  void update() override;
  void play(const std::string& clip);  // NotSupported for an unknown clip
  const std::string& playing() const { return playing_; }
  float clip_time() const { return time_; }
  bool resting() const;  // played its cycles

 private:
  void apply();
  const AnimationClip* current_ = nullptr;
  std::string playing_;
  float time_ = 0;
};

}  // namespace host
