#pragma once
// The scenes of the build, registered by path.

#include <memory>

#include "game/facts.h"
#include "host/core/scene.h"
#include "host/services/text_resource.h"

namespace scenes {

using game::kQuizScene;  // the paths are the game's: it loads them
using game::kWinScene;
inline constexpr const char* kQuestionFileScene = "Tools/QuestionFile";

// The game's two scenes, the quiz scene first: the game starts there.
void register_game_scenes(host::SceneRegistry& registry);

// The question-file preview: one question read from `file` shown on the game's option boxes.
void add_question_file_scene(host::SceneRegistry& registry,
                             std::shared_ptr<const host::TextResource> file);

}  // namespace scenes
