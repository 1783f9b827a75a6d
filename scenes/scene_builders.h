#pragma once
// Pieces that more than one scene carries, and the scene builders themselves.

#include "host/core/scene.h"
#include "host/widgets/label.h"

namespace scenes {

void build_quiz_scene(host::Scene& scene);
void build_win_scene(host::Scene& scene);

// The advert placements, with their unit identifiers.
void add_banner(host::Object& carrier);
void add_interstitial(host::Object& carrier);

// Sizes the answer grid's cells from the grid's own rectangle.
void add_answer_grid_sizing(host::Object& grid);

// The speaker button that turns sound off and on (key M); the layout places it (place_speaker).
host::Object& add_speaker(host::Scene& scene, host::Object& parent);
void place_speaker(host::Object& speaker, host::Rect canvas_rect);

// A line under an ending's message for the best result so far; filled when a game ends.
host::Label& add_best_line(host::Scene& scene, host::Object& box, host::Rect rect);

// A slow, gentle pulse of the title, held by the scene's animator holder.
void add_title_animation(host::Object& title);

}  // namespace scenes
