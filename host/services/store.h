#pragma once
// Small named documents kept between runs: a folder on desktop and Android, the browser's
// storage on the web, memory when nothing may be kept. A document is replaced whole and
// atomically: a crash at any moment leaves the old text or the new one, never half of one.
// Two games may share one folder: a change made under hold() is not lost to the other's.

#include <sys/stat.h>
#include <sys/types.h>

#include <cstddef>
#include <map>
#include <memory>
#include <set>
#include <string>
#include <string_view>

#include "host/services/log.h"

namespace host {

class Store {
 public:
  static constexpr std::size_t kMaxBytes = 1 << 20;  // a document is small; more is damage

  struct Read {
    enum class Status { Missing, Ok, Unreadable };
    Status status = Status::Missing;
    std::string text;
    std::string why;  // Unreadable: why, for the log line
  };
  // Where a damaged document went, or why it could not go anywhere.
  struct Aside {
    bool moved = false;
    std::string where_or_why;
  };
  // While it lives no other game reads, changes or writes the document: hold one across a
  // read, a change and its write so that two games' changes both count.
  class Hold {
   public:
    virtual ~Hold() = default;
  };

  virtual ~Store() = default;
  virtual Read read(std::string_view name) = 0;
  // False when it could not be kept; the store says so in the log once, not at every write.
  // What could not be kept is what read() gives back for the rest of the run.
  virtual bool write(std::string_view name, std::string_view text) = 0;
  // Moves a damaged document out of the way, beside the earlier ones (name.bad, name.bad.1,
  // ...), never over one. One it cannot move stays where it is, untouched, and reads as
  // missing from then on; writes of it are kept in memory only.
  virtual Aside set_aside(std::string_view name) = 0;
  virtual std::unique_ptr<Hold> hold(std::string_view name) = 0;
  virtual std::string where(std::string_view name) const = 0;  // for log lines
  // Whether what it keeps outlives the run (false: a memory store, --no-save).
  virtual bool lasting() const { return true; }
};

// Keeps documents for this run only: --no-save, pictures, tests.
class MemoryStore final : public Store {
 public:
  Read read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  Aside set_aside(std::string_view name) override;
  std::unique_ptr<Hold> hold(std::string_view name) override;
  std::string where(std::string_view name) const override;
  bool lasting() const override { return false; }

  std::map<std::string, std::string, std::less<>> documents;
};

// The system calls a FileStore makes, so that a test can fail any of them or see what reached
// the disk before a rename. Each returns what the call returns, with errno set on failure.
class FileCalls {
 public:
  virtual ~FileCalls() = default;
  virtual int open(const std::string& path, int flags, mode_t mode);
  virtual ssize_t read(int fd, void* data, std::size_t size);
  virtual ssize_t write(int fd, const void* data, std::size_t size);
  virtual int fstat(int fd, struct stat& info);
  virtual int fsync(int fd);
  virtual int close(int fd);
  virtual int flock(int fd, int operation);
  virtual int rename(const std::string& from, const std::string& to);      // replaces `to`
  virtual int rename_new(const std::string& from, const std::string& to);  // EEXIST if there
  virtual int unlink(const std::string& path);

  static FileCalls& system();
};

// One file per document in a folder, made when a document is first held or written. A write
// goes to a temporary file of its own in the same folder (created anew, never through a link),
// is flushed to the disk, then renamed over the old file. hold() takes a lock on name.lock,
// waiting a few seconds at most for another game to let it go. Anything but a regular file of
// at most kMaxBytes (a link, a pipe, a device) is damaged.
class FileStore final : public Store {
 public:
  // The log (and the calls) must outlive this.
  FileStore(std::string folder, Log& log, FileCalls& calls = FileCalls::system());

  Read read(std::string_view name) override;
  bool write(std::string_view name, std::string_view text) override;
  Aside set_aside(std::string_view name) override;
  std::unique_ptr<Hold> hold(std::string_view name) override;
  std::string where(std::string_view name) const override;

 private:
  class Lock;
  std::string path(std::string_view name) const;
  std::string write_file(const std::string& file, std::string_view text);  // why not, or ""
  void clear_leftovers(std::string_view name);
  bool fail(const std::string& why);

  std::string folder_;
  Log& log_;
  FileCalls& calls_;
  bool failed_ = false;  // said once; later writes are still tried, a full disk may clear
  std::map<std::string, std::string, std::less<>> unsaved_;  // what the folder did not take
  std::set<std::string, std::less<>> stuck_;  // damaged and unmovable: never written over
  struct Held {
    int count = 0;
    int fd = -1;  // the locked name.lock
  };
  std::map<std::string, Held, std::less<>> held_;  // this store's locks, by name
};

}  // namespace host
