#pragma once
// Which button a tap at a canvas point reaches: the topmost shown raycast target under the
// point (children above parents, later siblings above earlier ones), then the nearest button
// on it or above it. A panel's image therefore blocks the buttons it covers.

#include "host/core/geometry.h"
#include "host/widgets/button.h"

namespace host {

class Engine;

Ref<Button> button_at(Engine& engine, Vec2 canvas_point);          // unset when nothing tappable
Ref<Button> button_for_key(Engine& engine, std::string_view key);  // topmost shown, enabled

}  // namespace host
