#pragma once
// What yarisma does with its command line: the game in a window, a picture of it, or a message.
// The scenes come from the caller, so that tests can run the same front-end on their own scene.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "app/options.h"
#include "host/core/scene.h"
#include "host/services/audio.h"
#include "host/services/text_resource.h"

namespace app {

struct Game {
  std::function<void(host::SceneRegistry&)> register_scenes;
  std::function<void(host::SceneRegistry&, std::shared_ptr<const host::TextResource>)>
      add_question_file_scene;
  std::string question_file_scene;  // the path add_question_file_scene registers
  // Why a question file cannot be shown, for its author; empty when it can (or unset: no check).
  std::function<std::string(std::string_view text)> question_file_problem;
  std::shared_ptr<const host::SoundBank> sounds;  // the clips its scenes play; none: silent
};

// Far above any real question file (a few hundred bytes): what is bigger is refused unread.
inline constexpr std::uintmax_t kMaxQuestionFileBytes = std::uintmax_t{16} << 20;

// The exit code: 0 done, 1 the machine lacks something (display, font, memory, room for the
// picture), 2 a bad command line or question file, 128 + the signal when one stopped the run.
// Every failure prints one line to stderr.
int main(int argc, const char* const* argv, const Game& game);

int run(const Options& options, const Game& game);

}  // namespace app
