#pragma once
// second: the win screen. It reads nothing from the game that was won.

#include "host/core/component.h"

class second : public host::Component {
 public:
  second();
  void tekrar_oyna();  // a new game
  void Cikis();        // quit the application
};
