#pragma once
// BannerReklam: starts the advertising SDK and puts a banner at the top when its scene starts.
// Fire-and-forget: it never listens to what happens to the advert.

#include <memory>
#include <string>

#include "host/core/component.h"
#include "host/services/ads.h"

class BannerReklam : public host::Component {
 public:
  std::string androidBannerReklamID;  // the only identifier passed to the SDK
  std::string iosBannerReklamID;      // kept for iOS builds; never read
  std::shared_ptr<host::BannerView> bannerView;
  std::string adUnitId;  // never read or written

  void start() override;

 private:
  void RequestBanner();
};
