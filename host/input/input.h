#pragma once
// What a key or a touch does, the same in every front-end. An interstitial on top takes every
// key, Escape closing it. A paused game is resumed by the next key or touch, which does nothing
// else; P pauses; any other key taps the shown button that lists it in its shortcuts. Keys also
// tell the engine that a keyboard is in use (key hints).

#include <string_view>

namespace host {

class Engine;

inline constexpr std::string_view kPauseKey = "P";

void key_down(Engine& engine, std::string_view name);
// A touch or click going down; true when it only resumed a paused game (nothing else happens).
bool touch_resumes(Engine& engine);

}  // namespace host
