#include "app/run.h"
#include "scenes/scenes.h"

int main(int argc, char** argv) {
  const app::Game game{scenes::register_game_scenes, scenes::add_question_file_scene,
                       scenes::kQuestionFileScene};
  return app::main(argc, argv, game);
}
