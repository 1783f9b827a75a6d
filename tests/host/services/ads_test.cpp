/*
 * Holds two in-process advert networks to their rules: one whose loads come due after a delay, on
 * a worker thread or when the caller asks, and a fake whose loads arrive on arrive_all. An ad is
 * made, loaded, becomes ready on arrival, and is then shown, closed or destroyed. Tests of the
 * delayed network wait by polling or by flushing its queue, while those of the fake step delivery
 * by hand. The show tests run once per network through a small adapter.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <memory>
#include <ostream>
#include <thread>
#include <vector>

#include "host/services/offline_ads.h"
#include "tests/support/fake_ads.h"

namespace support {

// GoogleTest finds this by argument-dependent lookup, so it has to sit in the namespace of
// FakeAdNetwork. It makes a failed comparison of two Calls print named counts.
static void PrintTo(const FakeAdNetwork::Calls& c, std::ostream* os) {
  *os << "{initialize " << c.initialize << ", make_banner " << c.make_banner << ", load_banner "
      << c.load_banner << ", make_interstitial " << c.make_interstitial << ", load_interstitial "
      << c.load_interstitial << ", is_loaded " << c.is_loaded << ", show " << c.show << ", destroy "
      << c.destroy << ", build_request " << c.build_request << "}";
}

}  // namespace support

namespace host {

using support::FakeAdNetwork;

namespace {

using namespace std::chrono_literals;
using Clock = std::chrono::steady_clock;

constexpr auto kDelay = 20ms;

// Polls instead of sleeping a fixed time, so a slow (sanitised) run only takes longer.
template <class Condition>
bool eventually(Condition condition, std::chrono::milliseconds timeout = 5s) {
  const auto deadline = Clock::now() + timeout;
  // The condition is tried before the clock is read, so one that already holds returns without
  // sleeping, and even a very short timeout gets one try.
  while (!condition()) {
    if (Clock::now() > deadline) return false;
    std::this_thread::sleep_for(1ms);
  }
  return true;
}

// The worker runs its jobs in order, so once an initialize posted now has called back, every
// load requested before it has come due.
void flush(OfflineAdNetwork& network) {
  // Needs a network that delivers on its worker: with Delivery::Caller nothing would run the
  // callback here, and the wait would time out. The flag is atomic because the worker sets it
  // while this thread polls it.
  std::atomic<bool> done{false};
  network.initialize([&](InitializationStatus) { done = true; });
  ASSERT_TRUE(eventually([&] { return done.load(); }));
}

TEST(OfflineAdNetworkTest, InterstitialArrivesAfterTheDelay) {
  OfflineAdNetwork network(kDelay);
  // Taken before the load is requested, so the measured time covers the whole delay and can't come
  // out short of it.
  const auto start = Clock::now();
  auto ad = network.make_interstitial("ara");
  network.load(*ad, network.build_request());

  ASSERT_TRUE(eventually([&] { return network.is_loaded(*ad); }));
  EXPECT_GE(Clock::now() - start, kDelay);
}

TEST(OfflineAdNetworkTest, DeliveredByTheCallerOnlyWhenItAsksOnItsThreadInOrder) {
  OfflineAdNetwork network(0ms, OfflineAdNetwork::Delivery::Caller);
  auto first = network.make_interstitial("ara");
  auto second = network.make_interstitial("ara");
  network.load(*first, network.build_request());
  std::this_thread::sleep_for(30ms);  // long past due: nothing else may bring it
  EXPECT_FALSE(network.is_loaded(*first));

  std::vector<std::thread::id> ran_on;
  network.initialize([&](InitializationStatus) {
    ran_on.push_back(std::this_thread::get_id());
    network.load(*second, network.build_request());  // posted by a job: the next call's
  });
  // Two jobs are due: the first load and the initialize callback. The load that the callback posts
  // is left for the next call, which returns 1, and the call after that finds nothing and returns
  // 0.
  EXPECT_EQ(network.deliver_due(), 2u);
  EXPECT_TRUE(network.is_loaded(*first));
  EXPECT_FALSE(network.is_loaded(*second));
  // One entry equal to this thread's id shows both that the callback ran once and that it ran
  // inside deliver_due.
  EXPECT_EQ(ran_on, std::vector<std::thread::id>{std::this_thread::get_id()});
  EXPECT_EQ(network.deliver_due(), 1u);
  EXPECT_TRUE(network.is_loaded(*second));
  EXPECT_EQ(network.deliver_due(), 0u);
}

TEST(OfflineAdNetworkTest, InitializeCallsBackOnTheWorkerThread) {
  OfflineAdNetwork network(kDelay);
  std::promise<std::thread::id> called_on;
  network.initialize([&](InitializationStatus status) {
    EXPECT_TRUE(status.ready);
    called_on.set_value(std::this_thread::get_id());
  });
  // The worker may have called back already; the promise keeps the value, so taking the future
  // this late loses nothing.
  auto future = called_on.get_future();
  ASSERT_EQ(future.wait_for(5s), std::future_status::ready);
  EXPECT_NE(future.get(), std::this_thread::get_id());
}

TEST(OfflineAdNetworkTest, NewestLoadedBannerIsVisible) {
  OfflineAdNetwork network(kDelay);
  auto older = network.make_banner("ust", AdSize::banner(), AdPosition::Top);
  auto newer = network.make_banner("ust", AdSize::banner(), AdPosition::Top);
  EXPECT_EQ(network.visible_banner(), nullptr);

  network.load(*older, {});
  ASSERT_TRUE(eventually([&] { return network.visible_banner() == older; }));
  network.load(*newer, {});
  ASSERT_TRUE(eventually([&] { return network.visible_banner() == newer; }));

  // Letting go of the test's pointer is enough to take the banner down, so the network must not
  // keep it alive. The older one is still loaded and shows again.
  newer.reset();
  EXPECT_EQ(network.visible_banner(), older);
}

TEST(OfflineAdNetworkTest, FailingNetworkNeverDelivers) {
  OfflineAdNetwork network(kDelay);
  auto ad = network.make_interstitial("ara");
  network.set_fail(true);
  network.load(*ad, {});
  // Without this the check below would pass just because the delay had not run out yet.
  flush(network);
  EXPECT_FALSE(ad->loaded());

  network.set_fail(false);  // it recovers for later loads
  network.load(*ad, {});
  EXPECT_TRUE(eventually([&] { return ad->loaded(); }));
}

TEST(OfflineAdNetworkTest, ReleasedAndDestroyedAdsAreSkipped) {
  OfflineAdNetwork network(kDelay);
  auto released = network.make_interstitial("ara");
  auto banner = network.make_banner("ust", AdSize::banner(), AdPosition::Top);
  auto destroyed = network.make_interstitial("ara");
  network.load(*released, {});
  network.load(*banner, {});
  network.load(*destroyed, {});
  // These two lose their owner while their loads are pending; the third is destroyed but still
  // held, so that its loaded flag can be read afterwards.
  released.reset();
  banner.reset();
  network.destroy(*destroyed);

  flush(network);
  EXPECT_FALSE(destroyed->loaded());
  EXPECT_EQ(network.visible_banner(), nullptr);
}

TEST(OfflineAdNetworkTest, DestroyingWithPendingWorkDoesNotWaitForIt) {
  // With an hour's delay, a destructor that waited for its pending jobs could not meet the
  // one-second bound below. The jobs must be dropped, not run early: the ad stays unloaded and the
  // callback is not called.
  auto network = std::make_unique<OfflineAdNetwork>(1h);
  auto ad = network->make_interstitial("ara");
  network->load(*ad, {});
  std::atomic<bool> initialized{false};
  network->initialize([&](InitializationStatus) { initialized = true; });

  const auto start = Clock::now();
  network.reset();
  EXPECT_LT(Clock::now() - start, 1s);
  EXPECT_FALSE(ad->loaded());
  EXPECT_FALSE(initialized);
}

// Showing and closing are the same on both networks; only how a load arrives differs.
struct Fake {
  // The ad goes unused here; the parameter is there so that ShowTest can call deliver the same way
  // on both adapters.
  FakeAdNetwork network;
  void deliver(const Interstitial&) { network.arrive_all(); }
};
struct Offline {
  OfflineAdNetwork network{kDelay};
  void deliver(const Interstitial& ad) {
    ASSERT_TRUE(eventually([&] { return ad.loaded(); }));
  }
};

template <class Network>
class ShowTest : public testing::Test {
 protected:
  // A failed ASSERT inside deliver leaves only deliver, so the ad is returned even if it never
  // loaded; a test that depends on it being ready should check that itself.
  std::shared_ptr<Interstitial> loaded_ad() {
    auto ad = net.network.make_interstitial("ara");
    net.network.load(*ad, {});
    net.deliver(*ad);
    return ad;
  }
  Network net;
};

using Networks = testing::Types<Fake, Offline>;
// Each TYPED_TEST below is built and run once for Fake and once for Offline.
TYPED_TEST_SUITE(ShowTest, Networks);

TYPED_TEST(ShowTest, ShowClearsLoadedAndShowsUntilClosed) {
  // The base class depends on the type parameter, so its members are reached through this->.
  auto& network = this->net.network;
  auto ad = this->loaded_ad();
  ASSERT_TRUE(network.is_loaded(*ad));

  network.show(*ad);
  EXPECT_FALSE(ad->loaded());
  EXPECT_FALSE(network.is_loaded(*ad));
  EXPECT_EQ(network.shown_interstitial(), ad);

  network.close_shown();
  EXPECT_EQ(network.shown_interstitial(), nullptr);
}

TYPED_TEST(ShowTest, AnAdThatIsNotLoadedIsNotShown) {
  auto& network = this->net.network;
  auto waiting = network.make_interstitial("ara");
  network.show(*waiting);
  EXPECT_EQ(network.shown_interstitial(), nullptr);

  // This ad was ready to show, so it is the destroy that must keep it off the screen, not a
  // missing load.
  auto destroyed = this->loaded_ad();
  network.destroy(*destroyed);
  network.show(*destroyed);
  EXPECT_EQ(network.shown_interstitial(), nullptr);
}

TYPED_TEST(ShowTest, DestroyClosesOnlyTheShownAd) {
  auto& network = this->net.network;
  auto shown = this->loaded_ad();
  auto other = network.make_interstitial("ara");
  network.show(*shown);

  // Destroying an ad that is not on screen must leave the shown one alone; destroying the shown
  // one closes it without close_shown.
  network.destroy(*other);
  EXPECT_EQ(network.shown_interstitial(), shown);

  network.destroy(*shown);
  EXPECT_TRUE(shown->destroyed());
  EXPECT_EQ(network.shown_interstitial(), nullptr);
}

TEST(FakeAdNetworkTest, ArriveAllCompletesOnlyPendingLiveLoads) {
  FakeAdNetwork network;
  auto requested = network.make_interstitial("ara");
  auto destroyed = network.make_interstitial("ara");
  auto never_loaded = network.make_interstitial("ara");
  auto banner = network.make_banner("ust", AdSize::banner(), AdPosition::Top);
  network.load(*requested, {});
  network.load(*destroyed, {});
  network.load(*banner, {});
  network.destroy(*destroyed);
  EXPECT_FALSE(requested->loaded());  // nothing arrives by itself

  network.arrive_all();
  EXPECT_TRUE(requested->loaded());
  EXPECT_FALSE(destroyed->loaded());
  EXPECT_FALSE(never_loaded->loaded());
  EXPECT_EQ(network.visible_banner(), banner);

  network.show(*requested);
  network.arrive_all();  // that load has already arrived
  EXPECT_FALSE(requested->loaded());

  // A shown ad can be used again, but it takes a new load request to make it ready.
  network.load(*requested, {});
  network.arrive_all();
  EXPECT_TRUE(requested->loaded());
}

TEST(FakeAdNetworkTest, FailedLoadsNeverArrive) {
  FakeAdNetwork network;
  auto ad = network.make_interstitial("ara");
  network.load(*ad, {});
  // Set after the request, so the fake decides on failure when loads arrive, not when they are
  // asked for. The failed arrival uses the request up: clearing the flag doesn't bring it back,
  // and a new load is needed.
  network.set_fail(true);
  network.arrive_all();
  EXPECT_FALSE(ad->loaded());

  network.set_fail(false);
  network.arrive_all();
  EXPECT_FALSE(ad->loaded());

  network.load(*ad, {});
  network.arrive_all();
  EXPECT_TRUE(ad->loaded());
}

TEST(FakeAdNetworkTest, CountsEveryCall) {
  FakeAdNetwork network;
  network.initialize({});
  auto banner = network.make_banner("ust", AdSize::banner(), AdPosition::Top);
  network.load(*banner, network.build_request());
  auto ad = network.make_interstitial("ara");
  network.load(*ad, network.build_request());
  network.load(*ad, network.build_request());
  network.is_loaded(*ad);
  network.show(*ad);  // counted even though nothing was loaded
  network.destroy(*ad);
  network.arrive_all();
  network.visible_banner();

  FakeAdNetwork::Calls expected;
  expected.initialize = 1;
  expected.make_banner = 1;
  expected.load_banner = 1;
  expected.make_interstitial = 1;
  expected.load_interstitial = 2;
  expected.is_loaded = 1;
  expected.show = 1;
  expected.destroy = 1;
  // One request for the banner and two for the interstitial, which is loaded twice. The arrive_all
  // and visible_banner calls above must leave the counts as they are.
  expected.build_request = 3;
  EXPECT_EQ(network.calls, expected);
}

TEST(FakeAdNetworkTest, CompleteInitializationRunsEachCallbackOnce) {
  FakeAdNetwork network;
  int first = 0, second = 0, again = 0;
  network.initialize([&](InitializationStatus) {
    ++first;
    // Registered from inside a running callback. The first completion must run the two callbacks
    // already waiting and leave this one; the second runs it alone, so first and second stay at 1.
    network.initialize([&](InitializationStatus) { ++again; });
  });
  network.initialize([&](InitializationStatus) { ++second; });

  network.complete_initialization();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(again, 0);  // asked for during completion: waits for the next one

  network.complete_initialization();
  EXPECT_EQ(first, 1);
  EXPECT_EQ(second, 1);
  EXPECT_EQ(again, 1);
}

}  // namespace
}  // namespace host
