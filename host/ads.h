#pragma once
// The advertising SDK boundary. Placements are fire-and-forget: they make, load and show adverts,
// and read only an interstitial's loaded report, which the network sets from its own thread.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace host {

struct AdRequest {};  // always empty: no keywords, extras or mediation

struct AdSize {
  int width = 320, height = 50;  // the standard banner
  static constexpr AdSize banner() { return {320, 50}; }
};

enum class AdPosition { Top = 0 };

struct InitializationStatus {
  bool ready = true;
};

class BannerView {
 public:
  BannerView(std::string unit_id, AdSize size, AdPosition position)
      : unit_id_(std::move(unit_id)), size_(size), position_(position) {}
  const std::string& unit_id() const { return unit_id_; }
  AdSize size() const { return size_; }
  AdPosition position() const { return position_; }
  bool loaded() const { return loaded_.load(); }  // an advert arrived and is displayed
  void set_loaded(bool value) { loaded_.store(value); }

 private:
  std::string unit_id_;
  AdSize size_;
  AdPosition position_;
  std::atomic<bool> loaded_{false};
};

class Interstitial {
 public:
  explicit Interstitial(std::string unit_id) : unit_id_(std::move(unit_id)) {}
  const std::string& unit_id() const { return unit_id_; }
  bool loaded() const { return loaded_.load(); }
  void set_loaded(bool value) { loaded_.store(value); }
  bool destroyed() const { return destroyed_.load(); }
  void set_destroyed() { destroyed_.store(true); }

 private:
  std::string unit_id_;
  std::atomic<bool> loaded_{false};
  std::atomic<bool> destroyed_{false};
};

class AdNetwork {
 public:
  virtual ~AdNetwork() = default;
  virtual void initialize(std::function<void(InitializationStatus)> on_complete) = 0;
  virtual std::shared_ptr<BannerView> make_banner(std::string unit_id, AdSize size,
                                                  AdPosition position) = 0;
  virtual void load(BannerView& banner, const AdRequest& request) = 0;
  virtual std::shared_ptr<Interstitial> make_interstitial(std::string unit_id) = 0;
  virtual void load(Interstitial& ad, const AdRequest& request) = 0;
  virtual bool is_loaded(const Interstitial& ad) = 0;
  virtual void show(Interstitial& ad) = 0;  // clears the loaded report at once
  virtual void destroy(Interstitial& ad) = 0;
  virtual AdRequest build_request() { return {}; }

  // What a front-end draws: the newest banner that has an advert, and the interstitial that
  // covers the screen now (nullptr when none). A front-end closes a shown interstitial.
  virtual std::shared_ptr<BannerView> visible_banner() = 0;
  virtual std::shared_ptr<Interstitial> shown_interstitial() = 0;
  virtual void close_shown() = 0;
};

}  // namespace host
