/*
 * Wraps one POSIX descriptor and hands it out only after checking that it is a regular file.
 * Failure to open still returns an object, with the reason kept in error_ for Missing, TooLarge
 * and Problem to interpret. The object owns its descriptor, which is closed by Close, by move
 * assignment or by the destructor.
 */
#include "platform/files/folder_file.h"

#include <cerrno>
#include <cstring>
#include <utility>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform {

namespace {
// Not a regular file (a folder, a pipe, a device): errno has no better word.
constexpr int kNotRegular = -1;
}  // namespace

FolderFile FolderFile::Open(const std::string& fullPath, int flags) {
  FolderFile file;
  // Non-blocking so that a planted pipe cannot hold the open; the check
  // below then refuses it.
  const int fd = ::open(fullPath.c_str(), flags | O_NOFOLLOW | O_CLOEXEC | O_NONBLOCK, 0644);
  if (fd < 0) {
    file.error_ = errno;
    return file;
  }
  struct stat info {};
  // Asks about the open descriptor, not the path, so the file checked is the file used.
  if (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)) {
    file.error_ = kNotRegular;
    ::close(fd);
    return file;
  }
  // Only the open had to be non-blocking; the flag is cleared for later reads and writes.
  fcntl(fd, F_SETFL, fcntl(fd, F_GETFL) & ~O_NONBLOCK);
  file.fd_ = fd;
  return file;
}

FolderFile FolderFile::OpenForReading(const std::string& fullPath) { return Open(fullPath, O_RDONLY); }

FolderFile FolderFile::OpenForAppending(const std::string& fullPath) {
  return Open(fullPath, O_WRONLY | O_APPEND | O_CREAT);
}

FolderFile FolderFile::CreateFresh(const std::string& fullPath) {
  // Having nothing to remove is fine. A link is itself removed, and its target stays.
  if (::unlink(fullPath.c_str()) != 0 && errno != ENOENT) {
    FolderFile file;
    file.error_ = errno;
    return file;
  }
  // Exclusive: should anything appear under the name meanwhile, the open
  // fails rather than follow or share it.
  return Open(fullPath, O_WRONLY | O_CREAT | O_EXCL);
}

FolderFile::~FolderFile() {
  if (fd_ >= 0) ::close(fd_);
}

// The source is left with -1, so its destructor cannot close the descriptor taken over here.
FolderFile::FolderFile(FolderFile&& other) noexcept : fd_(std::exchange(other.fd_, -1)), error_(other.error_) {}

FolderFile& FolderFile::operator=(FolderFile&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
    error_ = other.error_;
  }
  return *this;
}

bool FolderFile::Missing() const { return error_ == ENOENT; }

std::string FolderFile::Problem() const {
  if (error_ == kNotRegular) return "not a regular file";
  if (error_ == ELOOP) return "a symbolic link, not followed";
  if (error_ == 0) return "no problem";
  return std::strerror(error_);
}

bool FolderFile::TooLarge() const { return error_ == EFBIG; }

std::optional<std::vector<uint8_t>> FolderFile::ReadAll(size_t limit) {
  if (fd_ < 0) return std::nullopt;
  std::vector<uint8_t> data;
  uint8_t chunk[64 * 1024];
  for (;;) {
    const ssize_t got = ::read(fd_, chunk, sizeof chunk);
    // End of file: an empty file gives an empty vector, not nullopt.
    if (got == 0) return data;
    if (got < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return std::nullopt;
    }
    // Exactly limit bytes pass. With a limit of 100000, a chunk of 65536 fits, but 34465 more
    // makes 100001 and everything read is dropped.
    if (data.size() + static_cast<size_t>(got) > limit) {
      error_ = EFBIG;
      return std::nullopt;
    }
    data.insert(data.end(), chunk, chunk + got);
  }
}

bool FolderFile::WriteAll(const void* data, size_t size) {
  if (fd_ < 0) return false;
  const auto* bytes = static_cast<const uint8_t*>(data);
  while (size > 0) {
    const ssize_t put = ::write(fd_, bytes, size);
    if (put < 0) {
      if (errno == EINTR) continue;
      error_ = errno;
      return false;
    }
    // A write may take less than offered: if 600 of 1000 bytes go, the next round offers the other
    // 400.
    bytes += put;
    size -= static_cast<size_t>(put);
  }
  return true;
}

bool FolderFile::Close() {
  if (fd_ < 0) return false;
  // Given up before closing, so even after a failed close the destructor does not close the same
  // number again.
  const int fd = std::exchange(fd_, -1);
  if (::close(fd) != 0) {
    error_ = errno;
    return false;
  }
  return true;
}

}  // namespace platform
