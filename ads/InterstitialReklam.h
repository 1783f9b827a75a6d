#pragma once
// InterstitialReklam: loads one full-screen advert when its scene starts and shows it on
// GameOver, at most once per load of the scene. The jokers reach it through Instance.

#include <memory>
#include <string>

#include "host/core/component.h"
#include "host/core/ref.h"
#include "host/services/ads.h"

class InterstitialReklam : public host::Component {
 public:
  std::string androidInterstitialReklamID;  // the only identifier passed to the SDK
  std::string iosInterstitialReklamID;      // kept for iOS builds; never read
  std::shared_ptr<host::Interstitial> interstitial;
  std::string adUnitId;  // never read or written
  // The shared placement; never cleared, it reads unset once its placement is destroyed.
  static inline host::Ref<InterstitialReklam> Instance;

  InterstitialReklam();
  void start() override;
  void on_disable() override;
  void GameOver();  // shows the advert if it has arrived; returns at once

 private:
  void RequestInterstitial();
  host::Interstitial& loaded_slot() const;
};
