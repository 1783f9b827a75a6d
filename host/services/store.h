#pragma once
// Small named documents kept between runs: a folder on desktop and Android, the browser's
// storage on the web, memory when nothing may be kept. A document is replaced whole and
// atomically: a crash at any moment leaves the old text or the new one, never half of one.

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "host/services/log.h"

namespace host {

class Store {
 public:
  struct Read {
    enum class Status { Missing, Ok, Unreadable };
    Status status = Status::Missing;
    std::string text;
  };
  virtual ~Store() = default;
  virtual Read read(std::string_view name) = 0;
  // False when it could not be kept; the store says so in the log once, not at every write.
  virtual bool write(std::string_view name, std::string_view text) = 0;
  // Moves a damaged document out of the way under name + ".bad", replacing an older one.
  virtual void set_aside(std::string_view name) = 0;
  virtual std::string where(std::string_view name) const = 0;  // for log lines
};

// Keeps documents for this run only: --no-save, pictures, tests.
class MemoryStore final : public Store {
 public:
  Read read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  void set_aside(std::string_view name) override;
  std::string where(std::string_view name) const override;

  std::map<std::string, std::string, std::less<>> documents;
};

// One file per document in a folder, made on the first write if it is missing. A write goes
// to name.tmp in the same folder, is flushed to the disk, then renamed over the old file.
class FileStore final : public Store {
 public:
  FileStore(std::string folder, Log& log);  // the log must outlive this

  Read read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  void set_aside(std::string_view name) override;
  std::string where(std::string_view name) const override;

 private:
  std::string path(std::string_view name) const;
  bool fail(const std::string& why);

  std::string folder_;
  Log& log_;
  bool failed_ = false;  // said once; later writes are still tried, a full disk may clear
};

}  // namespace host
