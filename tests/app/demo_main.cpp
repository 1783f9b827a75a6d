// yarisma's front-end on the demo stage: the command line and the window without the game.

#include "app/run.h"
#include "tests/app/demo_scene.h"

int main(int argc, char** argv) {
  return app::main(argc, argv,
                   {demo::register_scenes, demo::add_file_scene, demo::kFileScene, {}, {}});
}
