#include "host/services/store.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <sstream>

namespace host {

Store::Read MemoryStore::read(std::string_view name) {
  auto it = documents.find(name);
  if (it == documents.end()) return {};
  return {Read::Status::Ok, it->second};
}

bool MemoryStore::write(std::string_view name, std::string_view text) {
  documents.insert_or_assign(std::string(name), std::string(text));
  return true;
}

void MemoryStore::set_aside(std::string_view name) {
  auto it = documents.find(name);
  if (it == documents.end()) return;
  documents.insert_or_assign(std::string(name) + ".bad", std::move(it->second));
  documents.erase(it);
}

std::string MemoryStore::where(std::string_view name) const {
  return std::string(name) + " (kept in memory)";
}

FileStore::FileStore(std::string folder, Log& log) : folder_(std::move(folder)), log_(log) {}

std::string FileStore::path(std::string_view name) const {
  return (std::filesystem::path(folder_) / std::string(name)).string();
}

std::string FileStore::where(std::string_view name) const {
  return path(name);
}

Store::Read FileStore::read(std::string_view name) {
  const std::string file = path(name);
  std::error_code ec;
  if (!std::filesystem::exists(file, ec) && !ec) return {};
  std::ifstream in(file, std::ios::binary);
  std::ostringstream text;
  if (in) text << in.rdbuf();
  if (!in || in.bad() || std::filesystem::is_directory(file, ec)) {
    return {Read::Status::Unreadable, {}};
  }
  return {Read::Status::Ok, std::move(text).str()};
}

bool FileStore::fail(const std::string& why) {
  if (!failed_)
    log_.error("cannot keep records in " + folder_ + " (" + why + "); playing on without saving");
  failed_ = true;
  return false;
}

bool FileStore::write(std::string_view name, std::string_view text) {
  std::error_code ec;
  std::filesystem::create_directories(folder_, ec);
  if (ec) return fail(ec.message());
  const std::string file = path(name), temporary = file + ".tmp";
  const int fd = ::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail(std::strerror(errno));
  std::string why;
  for (std::size_t done = 0; why.empty() && done < text.size();) {
    const ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) why = n < 0 ? std::strerror(errno) : "nothing written";
    if (n > 0) done += static_cast<std::size_t>(n);
  }
  if (why.empty() && ::fsync(fd) != 0) why = std::strerror(errno);
  if (::close(fd) != 0 && why.empty()) why = std::strerror(errno);
  if (why.empty() && std::rename(temporary.c_str(), file.c_str()) != 0) why = std::strerror(errno);
  if (!why.empty()) {
    std::remove(temporary.c_str());
    return fail(why);
  }
  // The rename itself reaches the disk with the folder.
  if (const int dir = ::open(folder_.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC); dir >= 0) {
    ::fsync(dir);
    ::close(dir);
  }
  failed_ = false;
  return true;
}

void FileStore::set_aside(std::string_view name) {
  const std::string file = path(name);
  if (std::rename(file.c_str(), (file + ".bad").c_str()) != 0) {
    log_.error("cannot move the damaged " + file + " aside (" + std::strerror(errno) + ")");
  }
}

}  // namespace host
