#include "host/sdl/keys.h"

#include <gtest/gtest.h>

namespace {

// Every key a scene can bind arrives under its one name, however the keyboard spells it.
TEST(SdlKeys, KeysArriveUnderTheNamesScenesBind) {
  struct Case {
    SDL_Keycode key;
    const char* name;  // empty: no scene can bind it
  };
  for (Case c : {Case{SDLK_a, "A"},
                 Case{SDLK_z, "Z"},
                 Case{SDLK_0, "0"},
                 Case{SDLK_9, "9"},
                 Case{SDLK_KP_0, "0"},
                 Case{SDLK_KP_1, "1"},
                 Case{SDLK_KP_9, "9"},
                 Case{SDLK_RETURN, "Return"},
                 Case{SDLK_KP_ENTER, "Return"},
                 Case{SDLK_RETURN2, "Return"},
                 Case{SDLK_ESCAPE, "Escape"},
                 Case{SDLK_AC_BACK, "Escape"},
                 Case{SDLK_SPACE, "Space"},
                 Case{SDLK_UP, "Up"},
                 Case{SDLK_DOWN, "Down"},
                 Case{SDLK_LEFT, "Left"},
                 Case{SDLK_RIGHT, "Right"},
                 Case{SDLK_F1, ""},
                 Case{SDLK_TAB, ""},
                 Case{SDLK_LSHIFT, ""},
                 Case{SDLK_KP_PLUS, ""},
                 Case{SDLK_SLASH, ""}}) {
    EXPECT_EQ(host::sdl::key_name(c.key), c.name) << SDL_GetKeyName(c.key);
  }
}

}  // namespace
