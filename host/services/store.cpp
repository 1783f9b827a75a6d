#include "host/services/store.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <mutex>
#include <system_error>
#include <thread>

namespace host {

namespace {

// Nothing in this process names two temporary files alike, whichever store makes them.
std::atomic<unsigned> g_temporaries{0};

constexpr int kAsideNames = 1000;  // records.json.bad, .bad.1 ... .bad.999

std::string kind_of(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISFIFO(mode)) return "a pipe";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

// The lock on fd, waited for at most kLockPatience. The waiting is the kernel's, which hands
// the lock to each waiter in turn; a loop of tries would lose every time to a game that takes
// it again at once. A wait that runs out ends on its own thread, letting the lock go as soon
// as it has it.
bool lock_within_patience(FileCalls& calls, int fd) {
  if (calls.flock(fd, LOCK_EX | LOCK_NB) == 0) return true;
  if (errno != EWOULDBLOCK) return false;
  // A game holds the lock for milliseconds; one that holds it longer is not a game.
  constexpr auto kLockPatience = std::chrono::seconds(3);
  struct Wait {
    std::mutex mutex;
    std::condition_variable done;
    bool locked = false, failed = false, abandoned = false;
  };
  const int own = ::fcntl(fd, F_DUPFD_CLOEXEC, 0);  // the same lock, for the thread to let go
  if (own < 0) return false;
  auto wait = std::make_shared<Wait>();
  try {
    std::thread([wait, own] {
      int result = -1;
      do result = ::flock(own, LOCK_EX);
      while (result != 0 && errno == EINTR);
      std::lock_guard<std::mutex> lock(wait->mutex);
      if (result == 0 && wait->abandoned) ::flock(own, LOCK_UN);
      (result == 0 ? wait->locked : wait->failed) = true;
      ::close(own);
      wait->done.notify_all();
    }).detach();
  } catch (const std::system_error&) {
    ::close(own);
    return false;
  }
  std::unique_lock<std::mutex> lock(wait->mutex);
  wait->done.wait_for(lock, kLockPatience, [&] { return wait->locked || wait->failed; });
  wait->abandoned = !wait->locked;
  return wait->locked;
}

}  // namespace

// ---- memory

Store::Read MemoryStore::read(std::string_view name) {
  auto it = documents.find(name);
  if (it == documents.end()) return {};
  return {Read::Status::Ok, it->second, {}};
}

bool MemoryStore::write(std::string_view name, std::string_view text) {
  documents.insert_or_assign(std::string(name), std::string(text));
  return true;
}

Store::Aside MemoryStore::set_aside(std::string_view name) {
  auto it = documents.find(name);
  if (it == documents.end()) return {};
  std::string aside = std::string(name) + ".bad";
  for (int n = 1; documents.contains(aside); ++n)
    aside = std::string(name) + ".bad." + std::to_string(n);
  documents.emplace(aside, std::move(it->second));
  documents.erase(it);
  return {true, aside};
}

std::unique_ptr<Store::Hold> MemoryStore::hold(std::string_view) {
  return std::make_unique<Hold>();  // one game per memory
}

std::string MemoryStore::where(std::string_view name) const {
  return std::string(name) + " (kept in memory)";
}

// ---- system calls

int FileCalls::open(const std::string& path, int flags, mode_t mode) {
  return ::open(path.c_str(), flags, mode);
}
ssize_t FileCalls::read(int fd, void* data, std::size_t size) {
  return ::read(fd, data, size);
}
ssize_t FileCalls::write(int fd, const void* data, std::size_t size) {
  return ::write(fd, data, size);
}
int FileCalls::fstat(int fd, struct stat& info) {
  return ::fstat(fd, &info);
}
int FileCalls::fsync(int fd) {
  return ::fsync(fd);
}
int FileCalls::close(int fd) {
  return ::close(fd);
}
int FileCalls::flock(int fd, int operation) {
  return ::flock(fd, operation);
}
int FileCalls::rename(const std::string& from, const std::string& to) {
  return std::rename(from.c_str(), to.c_str());
}
int FileCalls::rename_new(const std::string& from, const std::string& to) {
#ifdef RENAME_NOREPLACE
  if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return -1;
#endif
  // A file system that cannot refuse to replace: look first. Games change the folder only
  // under its lock, so nothing comes between the look and the rename.
  struct stat info {};
  if (::lstat(to.c_str(), &info) == 0) {
    errno = EEXIST;
    return -1;
  }
  return std::rename(from.c_str(), to.c_str());
}
int FileCalls::unlink(const std::string& path) {
  return ::unlink(path.c_str());
}

FileCalls& FileCalls::system() {
  static FileCalls calls;
  return calls;
}

// ---- files

// flock on name.lock, a file of its own: the document itself is replaced at every write, and a
// lock on it would go with the old file.
class FileStore::Lock final : public Store::Hold {
 public:
  Lock(FileStore& store, std::string name) : store_(store), name_(std::move(name)) {
    ++store_.held_[name_].count;
  }
  ~Lock() override {
    const auto it = store_.held_.find(name_);
    if (--it->second.count > 0) return;
    if (it->second.fd >= 0) {
      store_.calls_.flock(it->second.fd, LOCK_UN);
      store_.calls_.close(it->second.fd);
    }
    store_.held_.erase(it);
  }
  Lock(const Lock&) = delete;
  Lock& operator=(const Lock&) = delete;

 private:
  FileStore& store_;
  std::string name_;
};

FileStore::FileStore(std::string folder, Log& log, FileCalls& calls)
    : folder_(std::move(folder)), log_(log), calls_(calls) {}

std::string FileStore::path(std::string_view name) const {
  return (std::filesystem::path(folder_) / std::string(name)).string();
}

std::string FileStore::where(std::string_view name) const {
  return path(name);
}

Store::Read FileStore::read(std::string_view name) {
  if (auto it = unsaved_.find(name); it != unsaved_.end())
    return {Read::Status::Ok, it->second, {}};
  if (stuck_.contains(name)) return {};
  // Never blocks: a pipe opens at once without a writer, and is then refused for what it is.
  const int fd =
      calls_.open(path(name), O_RDONLY | O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC, 0);
  if (fd < 0) {
    if (errno == ENOENT || errno == ENOTDIR) return {};
    return {
        Read::Status::Unreadable, {}, errno == ELOOP ? "a link, not a file" : std::strerror(errno)};
  }
  Read result{Read::Status::Unreadable, {}, {}};
  struct stat info {};
  if (calls_.fstat(fd, info) != 0) {
    result.why = std::strerror(errno);
  } else if (!S_ISREG(info.st_mode)) {
    result.why = kind_of(info.st_mode) + ", not a file";
  } else if (info.st_size > static_cast<off_t>(kMaxBytes)) {
    result.why = "larger than 1 MiB";
  } else {
    // Read to one byte past the limit: a file that grows meanwhile is refused all the same. The
    // room is the file's size and a byte, grown only if it grows: a megabyte zeroed and faulted
    // in, twice before the first picture, for records of a few hundred bytes slowed every start.
    constexpr std::size_t kMost = kMaxBytes + 1;
    std::string text(static_cast<std::size_t>(info.st_size) + 1, '\0');
    std::size_t done = 0;
    while (result.why.empty() && done < kMost) {
      if (done == text.size()) text.resize(std::min(2 * text.size(), kMost));
      const ssize_t n = calls_.read(fd, text.data() + done, text.size() - done);
      if (n == 0) break;
      if (n < 0 && errno == EINTR) continue;
      if (n < 0) result.why = std::strerror(errno);
      if (n > 0) done += static_cast<std::size_t>(n);
    }
    if (result.why.empty() && done > kMaxBytes) result.why = "larger than 1 MiB";
    if (result.why.empty()) {
      text.resize(done);
      result = {Read::Status::Ok, std::move(text), {}};
    }
  }
  calls_.close(fd);
  return result;
}

bool FileStore::fail(const std::string& why) {
  if (!failed_)
    log_.error("cannot keep records in " + folder_ + " (" + why + "); playing on without saving");
  failed_ = true;
  return false;
}

std::string FileStore::write_file(const std::string& file, std::string_view text) {
  std::string temporary;
  int fd = -1;
  // A name of this write's own, made here and now: a leftover or a planted link of that name is
  // never opened, let alone followed.
  for (int tries = 0; fd < 0 && tries < 8; ++tries) {
    temporary = file + ".tmp." + std::to_string(::getpid()) + "." + std::to_string(++g_temporaries);
    fd = calls_.open(temporary, O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC,
                     0644);
    if (fd < 0 && errno != EEXIST) break;
  }
  if (fd < 0) return std::strerror(errno);
  std::string why;
  for (std::size_t done = 0; why.empty() && done < text.size();) {
    const ssize_t n = calls_.write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) why = n < 0 ? std::strerror(errno) : "nothing written";
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  // On the disk before the rename: otherwise a crash could leave the new name on an empty file.
  if (why.empty() && calls_.fsync(fd) != 0) why = std::strerror(errno);
  if (calls_.close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty() && calls_.rename(temporary, file) != 0) why = std::strerror(errno);
  if (!why.empty()) {
    calls_.unlink(temporary);
    return why;
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = calls_.open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); dir >= 0) {
    calls_.fsync(dir);
    calls_.close(dir);
  }
  return {};
}

// Under the lock no other game is between its create and its rename: a temporary file seen
// now was left by a game that was stopped there, and is of no use.
void FileStore::clear_leftovers(std::string_view name) {
  const std::string prefix = std::string(name) + ".tmp.";
  std::error_code error;
  for (std::filesystem::directory_iterator it(folder_, error), end; !error && it != end;
       it.increment(error)) {
    if (it->path().filename().string().starts_with(prefix)) calls_.unlink(it->path().string());
  }
}

bool FileStore::write(std::string_view name, std::string_view text) {
  if (stuck_.contains(name)) {  // the damaged file stays where it is, and was said once
    unsaved_.insert_or_assign(std::string(name), std::string(text));
    return false;
  }
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  if (const auto it = held_.find(name); !error && it != held_.end() && it->second.fd >= 0) {
    clear_leftovers(name);
  }
  const std::string why = error ? error.message() : write_file(path(name), text);
  if (!why.empty()) {
    unsaved_.insert_or_assign(std::string(name), std::string(text));
    return fail(why);
  }
  if (auto it = unsaved_.find(name); it != unsaved_.end()) unsaved_.erase(it);
  failed_ = false;
  return true;
}

Store::Aside FileStore::set_aside(std::string_view name) {
  const std::string file = path(name);
  std::string why = "every name for it is taken";
  for (int n = 0; n < kAsideNames; ++n) {
    // Appended, not added: GCC 12 at -O2 warns falsely (-Wrestrict) on "." + std::string.
    std::string aside = file + ".bad";
    if (n > 0) aside.append(".").append(std::to_string(n));
    if (calls_.rename_new(file, aside) == 0) {
      if (const int dir = calls_.open(folder_, O_RDONLY | O_DIRECTORY | O_CLOEXEC, 0); dir >= 0) {
        calls_.fsync(dir);
        calls_.close(dir);
      }
      return {true, aside};
    }
    if (errno != EEXIST) {
      why = std::strerror(errno);
      break;
    }
  }
  stuck_.emplace(name);
  return {false, why};
}

std::unique_ptr<Store::Hold> FileStore::hold(std::string_view name) {
  const std::string key(name);
  // Held already: a second flock of the same file by this store would wait for the first.
  if (held_.contains(key)) return std::make_unique<Lock>(*this, key);
  std::error_code error;
  std::filesystem::create_directories(folder_, error);
  const std::string file = path(name) + ".lock";
  constexpr int kFlags = O_NONBLOCK | O_NOFOLLOW | O_NOCTTY | O_CLOEXEC;
  int fd = calls_.open(file, O_RDWR | O_CREAT | kFlags, 0644);
  if (fd < 0) fd = calls_.open(file, O_RDONLY | kFlags, 0);  // a folder that cannot be written
  struct stat info {};
  if (fd >= 0 && (calls_.fstat(fd, info) != 0 || !S_ISREG(info.st_mode))) {
    calls_.close(fd);
    fd = -1;
  }
  if (fd >= 0 && !lock_within_patience(calls_, fd)) {
    calls_.close(fd);
    fd = -1;
  }
  // Without the lock (fd -1) the writes are still whole; only two games' changes may then not
  // add up. Inner holds of this one do not wait for it again.
  held_[key].fd = fd;
  return std::make_unique<Lock>(*this, key);
}

}  // namespace host
