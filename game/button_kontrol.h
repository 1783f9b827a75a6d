#pragma once
// button_kontrol: on each answer button; a tap starts the answer check for this button.

#include "host/core/component.h"
#include "host/core/ref.h"

class yonetici2;

class button_kontrol : public host::Component {
 public:
  host::Ref<::yonetici2> yonetici2;  // found at scene start

  button_kontrol();
  void start() override;
  void tikla();
};
