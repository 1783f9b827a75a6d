#pragma once
// The headless driver with the fake advert network, which tests and the play bot script.

#include <functional>
#include <memory>
#include <string_view>

#include "host/headless/driver.h"
#include "tests/support/fake_ads.h"

namespace support {

namespace detail {
// Made before the driver's engine, which takes the network; the fake stays reachable here.
struct MadeFakeAds {
  std::unique_ptr<FakeAdNetwork> made = std::make_unique<FakeAdNetwork>();
  FakeAdNetwork* fake = made.get();
};
}  // namespace detail

class TestDriver : private detail::MadeFakeAds, public host::headless::Driver {
 public:
  explicit TestDriver(const std::function<void(host::SceneRegistry&)>& register_scenes,
                      std::string_view start = {},
                      const std::function<void(host::Engine&)>& prepare = {})
      : Driver(std::move(made), register_scenes, start, prepare) {}

  FakeAdNetwork& ads() { return *fake; }
};

}  // namespace support
