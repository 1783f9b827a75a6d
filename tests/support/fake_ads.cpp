/*
 * Two lists are kept for each kind of ad: the ads made, which the network shares ownership of, and
 * the raw addresses of those with a load outstanding. load() only adds to the second; arrive_all()
 * later takes requests off it and marks their ads loaded. Showing an interstitial spends its
 * loaded state and puts it in shown_. The raw addresses stay valid because nothing removes an ad
 * from the list of made ones.
 */
#include "tests/support/fake_ads.h"

#include <algorithm>

namespace support {

namespace {

// Only ads this network made (and so keeps alive) are remembered as pending.
template <class Ad>
void add_pending(std::vector<const Ad*>& pending, const std::vector<std::shared_ptr<Ad>>& made,
                 const Ad& ad) {
  // Ads are told apart by address, so one built elsewhere with the same unit id does not match.
  const bool own = std::any_of(made.begin(), made.end(),
                               [&](const std::shared_ptr<Ad>& m) { return m.get() == &ad; });
  // An ad is listed once, so two loads before an arrival complete together.
  if (own && std::find(pending.begin(), pending.end(), &ad) == pending.end()) {
    pending.push_back(&ad);
  }
}

template <class Ad>
bool take_pending(std::vector<const Ad*>& pending, const Ad& ad) {
  // True means a load was outstanding; asking also uses the request up.
  return std::erase(pending, &ad) > 0;
}

}  // namespace

void FakeAdNetwork::arrive_all() {
  for (auto& banner : banners_) {
    // take_pending() has to come before the fail_ test: the other way round, short-circuiting
    // would leave a failed request listed, and it would arrive after set_fail(false).
    if (take_pending(pending_banners_, *banner) && !fail_) banner->set_loaded(true);
  }
  for (auto& ad : interstitials_) {
    if (ad->destroyed()) continue;
    if (take_pending(pending_interstitials_, *ad) && !fail_) ad->set_loaded(true);
  }
}

void FakeAdNetwork::complete_initialization() {
  // A callback may initialise again; that one waits for the next call.
  auto callbacks = std::move(on_initialized_);
  // A moved-from vector has no promised contents, so it is emptied before callbacks can add to it.
  on_initialized_.clear();
  for (auto& callback : callbacks) {
    // Calling an empty std::function would throw.
    if (callback) callback(InitializationStatus{});
  }
}

void FakeAdNetwork::initialize(std::function<void(InitializationStatus)> on_complete) {
  ++calls.initialize;
  on_initialized_.push_back(std::move(on_complete));
}

std::shared_ptr<BannerView> FakeAdNetwork::make_banner(std::string unit_id, AdSize size,
                                                       AdPosition position) {
  ++calls.make_banner;
  return banners_.emplace_back(std::make_shared<BannerView>(std::move(unit_id), size, position));
}

void FakeAdNetwork::load(BannerView& banner, const AdRequest&) {
  ++calls.load_banner;
  add_pending(pending_banners_, banners_, banner);
}

std::shared_ptr<Interstitial> FakeAdNetwork::make_interstitial(std::string unit_id) {
  ++calls.make_interstitial;
  return interstitials_.emplace_back(std::make_shared<Interstitial>(std::move(unit_id)));
}

void FakeAdNetwork::load(Interstitial& ad, const AdRequest&) {
  ++calls.load_interstitial;
  add_pending(pending_interstitials_, interstitials_, ad);
}

bool FakeAdNetwork::is_loaded(const Interstitial& ad) {
  ++calls.is_loaded;
  return ad.loaded();
}

void FakeAdNetwork::show(Interstitial& ad) {
  ++calls.show;
  if (!ad.loaded() || ad.destroyed()) return;
  // One arrival pays for one show; the next needs a new load.
  ad.set_loaded(false);
  const auto made = std::find_if(interstitials_.begin(), interstitials_.end(),
                                 [&](const auto& own) { return own.get() == &ad; });
  if (made != interstitials_.end()) shown_ = *made;
}

void FakeAdNetwork::destroy(Interstitial& ad) {
  ++calls.destroy;
  ad.set_destroyed();
  if (shown_.get() == &ad) shown_.reset();
}

AdRequest FakeAdNetwork::build_request() {
  ++calls.build_request;
  return {};
}

std::shared_ptr<BannerView> FakeAdNetwork::visible_banner() {
  // Searches from the back: with three banners made and the first two loaded, the second is
  // returned.
  const auto newest = std::find_if(banners_.rbegin(), banners_.rend(),
                                   [](const auto& banner) { return banner->loaded(); });
  return newest != banners_.rend() ? *newest : nullptr;
}

}  // namespace support
