#pragma once
// The browser's storage (localStorage) as the engine's store: one key per document, under
// "yarisma/". Storage that is full, switched off or refused (a private window) turns writes
// into one log line; reads find nothing, and the game goes on.

#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/services/log.h"
#include "host/services/store.h"

namespace host::web {

class LocalStore final : public Store {
 public:
  explicit LocalStore(Log& log) : log_(log) {}  // the log must outlive this

  Read read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;  // one key: whole or not
  Aside set_aside(std::string_view name) override;
  std::unique_ptr<Hold> hold(std::string_view name) override;
  std::string where(std::string_view name) const override;

 private:
  Log& log_;
  bool failed_ = false;  // said once; later writes are still tried
  std::map<std::string, std::string, std::less<>> unsaved_;  // what the storage did not take
  std::set<std::string, std::less<>> stuck_;  // damaged and unmovable: never written over
};

}  // namespace host::web
