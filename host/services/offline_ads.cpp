#include "host/services/offline_ads.h"

#include <algorithm>

#if defined(__EMSCRIPTEN__) && !defined(__EMSCRIPTEN_PTHREADS__)
#include <emscripten/eventloop.h>
#define YARISMA_NO_THREADS 1
#endif

namespace host {

namespace {

#ifdef YARISMA_NO_THREADS
constexpr bool kWorker = false;
#else
constexpr bool kWorker = true;
#endif

// The live weak reference to `ad` in `made`, or an empty one. Forgets released ads on the way,
// since a game makes a fresh interstitial for every break.
template <class Ad>
std::weak_ptr<Ad> find_made(std::vector<std::weak_ptr<Ad>>& made, const Ad& ad) {
  std::erase_if(made, [](const std::weak_ptr<Ad>& weak) { return weak.expired(); });
  for (const auto& weak : made) {
    if (auto live = weak.lock(); live.get() == &ad) return weak;
  }
  return {};
}

}  // namespace

OfflineAdNetwork::OfflineAdNetwork(std::chrono::milliseconds delay, Delivery delivery)
    : delay_(delay), delivery_(delivery) {}

OfflineAdNetwork::~OfflineAdNetwork() {
  {
    std::lock_guard lock(mutex_);
    stopping_ = true;
  }
  wake_.notify_all();
  if (worker_.joinable()) worker_.join();
#ifdef YARISMA_NO_THREADS
  for (long timer : timers_) emscripten_clear_timeout(timer);
#endif
}

std::string OfflineAdNetwork::house_text() const {
  return "Bilgi yarışmasında milyonu kazanmaya hazır mısın?";
}

void OfflineAdNetwork::initialize(std::function<void(InitializationStatus)> on_complete) {
  post([on_complete = std::move(on_complete)] {
    if (on_complete) on_complete(InitializationStatus{});
  });
}

std::shared_ptr<BannerView> OfflineAdNetwork::make_banner(std::string unit_id, AdSize size,
                                                          AdPosition position) {
  auto banner = std::make_shared<BannerView>(std::move(unit_id), size, position);
  std::lock_guard lock(mutex_);
  std::erase_if(banners_, [](const auto& weak) { return weak.expired(); });
  banners_.push_back(banner);
  return banner;
}

void OfflineAdNetwork::load(BannerView& banner, const AdRequest&) {
  std::weak_ptr<BannerView> weak;
  {
    std::lock_guard lock(mutex_);
    weak = find_made(banners_, banner);
  }
  if (weak.expired()) return;
  post([this, weak] {
    if (fail_.load()) return;
    if (auto live = weak.lock()) live->set_loaded(true);
  });
}

std::shared_ptr<Interstitial> OfflineAdNetwork::make_interstitial(std::string unit_id) {
  auto ad = std::make_shared<Interstitial>(std::move(unit_id));
  std::lock_guard lock(mutex_);
  std::erase_if(interstitials_, [](const auto& weak) { return weak.expired(); });
  interstitials_.push_back(ad);
  return ad;
}

void OfflineAdNetwork::load(Interstitial& ad, const AdRequest&) {
  std::weak_ptr<Interstitial> weak;
  {
    std::lock_guard lock(mutex_);
    weak = find_made(interstitials_, ad);
  }
  if (weak.expired()) return;
  post([this, weak] {
    if (fail_.load()) return;
    if (auto live = weak.lock(); live && !live->destroyed()) live->set_loaded(true);
  });
}

void OfflineAdNetwork::show(Interstitial& ad) {
  if (!ad.loaded() || ad.destroyed()) return;
  ad.set_loaded(false);
  std::lock_guard lock(mutex_);
  if (auto live = find_made(interstitials_, ad).lock()) shown_ = std::move(live);
}

void OfflineAdNetwork::destroy(Interstitial& ad) {
  ad.set_destroyed();
  std::lock_guard lock(mutex_);
  if (shown_.get() == &ad) shown_.reset();
}

std::shared_ptr<BannerView> OfflineAdNetwork::visible_banner() {
  std::lock_guard lock(mutex_);
  for (auto it = banners_.rbegin(); it != banners_.rend(); ++it) {
    if (auto banner = it->lock(); banner && banner->loaded()) return banner;
  }
  return nullptr;
}

std::shared_ptr<Interstitial> OfflineAdNetwork::shown_interstitial() {
  std::lock_guard lock(mutex_);
  return shown_;
}

void OfflineAdNetwork::close_shown() {
  std::lock_guard lock(mutex_);
  shown_.reset();
}

void OfflineAdNetwork::set_on_change(std::function<void()> wake) {
  std::lock_guard lock(mutex_);
  wake_front_end_ = std::move(wake);
}

void OfflineAdNetwork::post(std::function<void()> run) {
  // The worker starts with the first job, not with the network: a thread already running
  // when the window's video starts makes that start a good part slower.
  if (kWorker && delivery_ == Delivery::Worker) {
    std::call_once(worker_started_, [this] { worker_ = std::thread([this] { run_worker(); }); });
  }
  {
    std::lock_guard lock(mutex_);
    jobs_.push_back({Clock::now() + delay_, std::move(run)});
  }
  wake_.notify_all();
#ifdef YARISMA_NO_THREADS
  if (delivery_ == Delivery::Worker) {
    timers_.push_back(emscripten_set_timeout(on_timer, static_cast<double>(delay_.count()), this));
  }
#endif
}

std::size_t OfflineAdNetwork::deliver_due() {
  // Only what was due when called: a job that posts another (a load that fails and tries again)
  // leaves it for the next call rather than running on for ever.
  const auto now = Clock::now();
  std::size_t ran = 0;
  for (;;) {
    std::unique_lock lock(mutex_);
    if (jobs_.empty() || jobs_.front().due > now) break;
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    auto wake = wake_front_end_;
    lock.unlock();  // the job may call back into the network
    job.run();
    ++ran;
    if (wake) wake();
  }
  return ran;
}

void OfflineAdNetwork::on_timer(void* network) {
  static_cast<OfflineAdNetwork*>(network)->run_due_job();
}

void OfflineAdNetwork::run_due_job() {
  // One timer a job and one fixed delay: timers fire in the order the jobs were posted.
  std::unique_lock lock(mutex_);
  if (!timers_.empty()) timers_.pop_front();
  if (jobs_.empty()) return;
  auto job = std::move(jobs_.front());
  jobs_.pop_front();
  auto wake = wake_front_end_;
  lock.unlock();  // the job may call back into the network
  job.run();
  if (wake) wake();
}

void OfflineAdNetwork::run_worker() {
  std::unique_lock lock(mutex_);
  while (!stopping_) {
    if (jobs_.empty()) {
      wake_.wait(lock);
      continue;
    }
    const auto due = jobs_.front().due;
    if (Clock::now() < due) {
      wake_.wait_until(lock, due);
      continue;
    }
    auto job = std::move(jobs_.front());
    jobs_.pop_front();
    lock.unlock();  // the job may call back into the network
    job.run();
    job = {};  // drop what it captured before taking the lock again
    lock.lock();
    if (wake_front_end_) wake_front_end_();
  }
}

}  // namespace host
