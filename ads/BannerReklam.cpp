#include "ads/BannerReklam.h"

#include "host/core/engine.h"

void BannerReklam::start() {
  engine().ads().initialize([](host::InitializationStatus) {});
  // The banner does not wait for the initialisation: the SDK queues it.
  RequestBanner();
}

void BannerReklam::RequestBanner() {
  auto& ads = engine().ads();
  bannerView =
      ads.make_banner(androidBannerReklamID, host::AdSize::banner(), host::AdPosition::Top);
  host::AdRequest request = ads.build_request();
  ads.load(*bannerView, request);
}
