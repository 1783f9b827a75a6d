#pragma once
// The advertising SDK boundary. Placements are fire-and-forget: they make, load and show adverts,
// and read only an interstitial's loaded report, which the network sets from its own thread.

#include <atomic>
#include <functional>
#include <memory>
#include <string>

namespace host {

// The word every front-end writes on an advert, so that a player always knows one from the game.
inline constexpr char kAdvertTag[] = "REKLAM";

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
  // Starts the SDK; on_complete runs once it is ready, on whatever thread the network uses.
  virtual void initialize(std::function<void(InitializationStatus)> on_complete) = 0;
  // A banner of this network, not loaded yet.
  virtual std::shared_ptr<BannerView> make_banner(std::string unit_id, AdSize size,
                                                  AdPosition position) = 0;
  // Asks for an advert to fill the banner; its loaded flag is set when one arrives.
  virtual void load(BannerView& banner, const AdRequest& request) = 0;
  // A full-screen advert of this network, not loaded yet.
  virtual std::shared_ptr<Interstitial> make_interstitial(std::string unit_id) = 0;
  // Asks for an advert to fill the interstitial; its loaded flag is set when one arrives.
  virtual void load(Interstitial& ad, const AdRequest& request) = 0;
  // Whether an advert arrived for it and it has not been shown since.
  virtual bool is_loaded(const Interstitial& ad) = 0;
  // Covers the screen with a loaded advert; clears the loaded report at once.
  virtual void show(Interstitial& ad) = 0;
  // Ends the advert: it never loads or shows again, and closes if it is the shown one.
  virtual void destroy(Interstitial& ad) = 0;
  // The request placements send with each load; ours are always empty.
  virtual AdRequest build_request() { return {}; }

  // What a front-end draws, and the close it reports.
  // The newest banner that has an advert; nullptr when none.
  virtual std::shared_ptr<BannerView> visible_banner() = 0;
  // The interstitial that covers the screen now; nullptr when none.
  virtual std::shared_ptr<Interstitial> shown_interstitial() = 0;
  // Takes the shown interstitial off the screen, as its close button does.
  virtual void close_shown() = 0;
  // The line a front-end writes inside this network's adverts.
  virtual std::string house_text() const = 0;
  // Runs `wake`, on the network's own thread, after an advert arrived outside a frame: a
  // front-end that sleeps until input wakes to draw it. Empty: nobody to wake.
  virtual void set_on_change(std::function<void()> wake) { (void)wake; }
};

}  // namespace host
