#pragma once
// ForgetfulAds: an advertising network that makes adverts and forgets them; nothing ever arrives.
// For measuring the game and the engine alone: the test network keeps every advert it made, so
// over thousands of loads its record would be what grows and what costs.

#include <functional>
#include <memory>
#include <string>

#include "host/services/ads.h"

namespace support {

class ForgetfulAds final : public host::AdNetwork {
 public:
  void initialize(std::function<void(host::InitializationStatus)>) override {}
  std::shared_ptr<host::BannerView> make_banner(std::string unit_id, host::AdSize size,
                                                host::AdPosition position) override {
    return std::make_shared<host::BannerView>(std::move(unit_id), size, position);
  }
  void load(host::BannerView&, const host::AdRequest&) override {}
  std::shared_ptr<host::Interstitial> make_interstitial(std::string unit_id) override {
    return std::make_shared<host::Interstitial>(std::move(unit_id));
  }
  void load(host::Interstitial&, const host::AdRequest&) override {}
  bool is_loaded(const host::Interstitial& ad) override { return ad.loaded(); }
  void show(host::Interstitial&) override {}
  void destroy(host::Interstitial& ad) override { ad.set_destroyed(); }
  std::shared_ptr<host::BannerView> visible_banner() override { return nullptr; }
  std::shared_ptr<host::Interstitial> shown_interstitial() override { return nullptr; }
  void close_shown() override {}
  std::string house_text() const override { return {}; }  // nothing is ever shown
};

}  // namespace support
