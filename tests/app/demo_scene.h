#pragma once
// A stage of every kind of widget the front-end draws, for tests that need a scene without the
// game's rules: boxes of each shape, framed and filled ones, buttons with keys, and a panel.

#include <memory>

#include "host/core/component.h"
#include "host/core/scene.h"
#include "host/services/text_resource.h"

namespace demo {

inline constexpr const char* kStage = "Demo/Stage";
inline constexpr const char* kFileScene = "Demo/File";

// Counts the taps of each button of the stage, and opens and closes its panel.
class Tally : public host::Component {
 public:
  int a = 0, b = 0, panel_opened = 0;
  Tally();
};

// Layout of the stage, for tests that look at pixels.
inline constexpr host::Rect kHexagon{100, 200, 400, 90};      // button "A", key A
inline constexpr host::Rect kRounded{700, 200, 400, 90};      // button "B", key B
inline constexpr host::Rect kQuarterBar{100, 400, 400, 40};   // filled a quarter from the left
inline constexpr host::Rect kThirdColumn{700, 360, 60, 300};  // filled a third from the bottom
inline constexpr host::Rect kPanel{300, 150, 680, 420};       // opened by key O, closed by Escape

void register_scenes(host::SceneRegistry& registry);
void add_file_scene(host::SceneRegistry& registry, std::shared_ptr<const host::TextResource> file);

}  // namespace demo
