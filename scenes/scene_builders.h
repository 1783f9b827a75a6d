#pragma once
// Pieces that more than one scene carries, and the scene builders themselves.

#include "host/scene.h"

namespace scenes {

void build_quiz_scene(host::Scene& scene);
void build_win_scene(host::Scene& scene);

// The advert placements, with their unit identifiers.
void add_banner(host::Object& carrier);
void add_interstitial(host::Object& carrier);

// Sizes the answer grid's cells from the grid's own rectangle.
void add_answer_grid_sizing(host::Object& grid);

// A slow, gentle pulse of the title, held by the scene's animator holder.
void add_title_animation(host::Object& title);

}  // namespace scenes
