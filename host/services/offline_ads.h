#pragma once
// OfflineAdNetwork: house adverts with no SDK behind them; nothing leaves the machine. It acts like
// a real network in the one way placements notice: loads and initialisation complete later, on the
// network's own worker thread (in a browser without threads, on the page's own timers).
//
// Ads must come from this network's make_banner / make_interstitial; it keeps only weak
// references, so an ad that is released (or destroyed) before its load completes is skipped.

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <deque>
#include <functional>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

#include "host/services/ads.h"

namespace host {

class OfflineAdNetwork final : public AdNetwork {
 public:
  // Who runs the loads once due: the network's own worker, or its owner by deliver_due() (a
  // picture of fixed frames, which must show the same adverts however busy the machine is).
  enum class Delivery { Worker, Caller };

  explicit OfflineAdNetwork(std::chrono::milliseconds delay = std::chrono::milliseconds(1500),
                            Delivery delivery = Delivery::Worker);
  ~OfflineAdNetwork() override;  // joins the worker; loads still pending never arrive
  OfflineAdNetwork(const OfflineAdNetwork&) = delete;
  OfflineAdNetwork& operator=(const OfflineAdNetwork&) = delete;

  void set_fail(bool fail) { fail_.store(fail); }  // while set, loads that come due are dropped
  // With Delivery::Caller: runs every job due by now on this thread, in order; what they post
  // waits for the next call. The count run.
  std::size_t deliver_due();

  // on_complete runs on the worker thread, after the delay.
  void initialize(std::function<void(InitializationStatus)> on_complete) override;
  std::shared_ptr<BannerView> make_banner(std::string unit_id, AdSize size,
                                          AdPosition position) override;
  void load(BannerView& banner, const AdRequest& request) override;  // loaded after the delay
  std::shared_ptr<Interstitial> make_interstitial(std::string unit_id) override;
  void load(Interstitial& ad, const AdRequest& request) override;  // loaded after the delay
  bool is_loaded(const Interstitial& ad) override { return ad.loaded(); }
  void show(Interstitial& ad) override;     // a loaded, not destroyed ad becomes the shown one
  void destroy(Interstitial& ad) override;  // closes it too when it is the shown one

  std::shared_ptr<BannerView> visible_banner() override;
  std::shared_ptr<Interstitial> shown_interstitial() override;
  void close_shown() override;
  std::string house_text() const override;  // the house network's own invitation to play
  void set_on_change(std::function<void()> wake) override;

 private:
  using Clock = std::chrono::steady_clock;
  struct Job {
    Clock::time_point due;
    std::function<void()> run;
  };

  void post(std::function<void()> run);  // runs on the worker once the delay has passed
  void run_worker();
  void run_due_job();  // where there is no worker: the oldest, from its timer
  static void on_timer(void* network);

  const std::chrono::milliseconds delay_;
  const Delivery delivery_;
  std::atomic<bool> fail_{false};

  std::mutex mutex_;  // guards everything below but the thread
  std::condition_variable wake_;
  std::deque<Job> jobs_;  // one fixed delay, so the queue is also in due order
  bool stopping_ = false;
  std::vector<std::weak_ptr<BannerView>> banners_;  // in the order made
  std::vector<std::weak_ptr<Interstitial>> interstitials_;
  std::shared_ptr<Interstitial> shown_;  // kept alive while it covers the screen
  std::function<void()> wake_front_end_;
  std::deque<long> timers_;  // pending page timers, where there is no worker

  std::once_flag worker_started_;
  std::thread worker_;  // from the first job on
};

}  // namespace host
