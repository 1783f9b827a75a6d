#pragma once
// What the app runs: the game's scenes and sounds, as the caller hands them over, so that tests
// can run the same front-ends on scenes of their own.

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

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

}  // namespace app
