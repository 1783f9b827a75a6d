#pragma once
// FakeAdNetwork: an AdNetwork for tests. Nothing happens on its own: loads wait for arrive_all()
// and initialisation for complete_initialization(), and every call is counted.

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "host/services/ads.h"

namespace support {

using host::AdNetwork, host::AdPosition, host::AdRequest, host::AdSize, host::BannerView,
    host::InitializationStatus, host::Interstitial;

class FakeAdNetwork final : public AdNetwork {
 public:
  struct Calls {
    int initialize = 0, make_banner = 0, load_banner = 0, make_interstitial = 0,
        load_interstitial = 0, is_loaded = 0, show = 0, destroy = 0, build_request = 0;
    bool operator==(const Calls&) const = default;
  };
  Calls calls;

  // Every ad made, in order; each keeps the unit id, size and position it was made with.
  const std::vector<std::shared_ptr<BannerView>>& banners() const { return banners_; }
  const std::vector<std::shared_ptr<Interstitial>>& interstitials() const { return interstitials_; }

  // Completes every load requested since its last arrival, skipping destroyed ads. While failing,
  // those loads fail instead: they never arrive, not even after set_fail(false).
  void arrive_all();
  void set_fail(bool fail) { fail_ = fail; }
  void complete_initialization();  // runs each stored initialize callback once

  void initialize(std::function<void(InitializationStatus)> on_complete) override;
  std::shared_ptr<BannerView> make_banner(std::string unit_id, AdSize size,
                                          AdPosition position) override;
  void load(BannerView& banner, const AdRequest& request) override;
  std::shared_ptr<Interstitial> make_interstitial(std::string unit_id) override;
  void load(Interstitial& ad, const AdRequest& request) override;
  bool is_loaded(const Interstitial& ad) override;
  void show(Interstitial& ad) override;     // a loaded, not destroyed ad becomes the shown one
  void destroy(Interstitial& ad) override;  // closes it too when it is the shown one
  AdRequest build_request() override;

  std::shared_ptr<BannerView> visible_banner() override;
  std::shared_ptr<Interstitial> shown_interstitial() override { return shown_; }
  void close_shown() override { shown_.reset(); }
  std::string house_text() const override { return kHouseText; }

  static constexpr const char* kHouseText = "Deneme reklamı";

 private:
  std::vector<std::shared_ptr<BannerView>> banners_;
  std::vector<std::shared_ptr<Interstitial>> interstitials_;
  std::vector<const BannerView*> pending_banners_;  // load requested, not arrived yet
  std::vector<const Interstitial*> pending_interstitials_;
  std::vector<std::function<void(InitializationStatus)>> on_initialized_;
  std::shared_ptr<Interstitial> shown_;
  bool fail_ = false;
};

}  // namespace support
