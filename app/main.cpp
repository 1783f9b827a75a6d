/*
 * Gives app::main the scenes, the question-file check and the sound bank, and returns its result
 * as the exit code.
 */
#include "app/run.h"
#include "content/yonetici.h"
#include "scenes/scenes.h"
#include "scenes/synth.h"

int main(int argc, char** argv) {
  const app::Game game{scenes::register_game_scenes, scenes::add_question_file_scene,
                       scenes::kQuestionFileScene, question_file_problem,
                       scenes::synth::sound_bank()};
  return app::main(argc, argv, game);
}
