/*
 * Asks for the advert early, in start, so that GameOver can show it without waiting; GameOver and
 * on_disable both go through loaded_slot, which throws until start has made one.
 */
#include "ads/InterstitialReklam.h"

#include "host/core/engine.h"

InterstitialReklam::InterstitialReklam() {
  expose("GameOver", [this] { GameOver(); });
}

void InterstitialReklam::start() {
  // The first placement to start stays shared while it lives; a later one keeps only its own
  // advert.
  if (!Instance) Instance = host::ref_to(*this);
  RequestInterstitial();
}

void InterstitialReklam::RequestInterstitial() {
  auto& ads = engine().ads();
  interstitial = ads.make_interstitial(androidInterstitialReklamID);
  host::AdRequest request = ads.build_request();
  ads.load(*interstitial, request);
}

host::Interstitial& InterstitialReklam::loaded_slot() const {
  if (!interstitial) throw host::MissingReference("InterstitialReklam.interstitial is not made");
  return *interstitial;
}

void InterstitialReklam::GameOver() {
  auto& ads = engine().ads();
  auto& ad = loaded_slot();
  if (ads.is_loaded(ad)) ads.show(ad);
}

void InterstitialReklam::on_disable() {
  engine().ads().destroy(loaded_slot());
}
