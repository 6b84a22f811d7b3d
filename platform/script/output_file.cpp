#include "platform/script/output_file.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <filesystem>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::script {
namespace {

// New files get the usual permissions of a file a user writes.
constexpr mode_t kNewFileMode = 0644;

const char* KindOf(mode_t mode) {
  if (S_ISDIR(mode)) return "a folder";
  if (S_ISLNK(mode)) return "a symbolic link";
  if (S_ISCHR(mode) || S_ISBLK(mode)) return "a device";
  if (S_ISFIFO(mode)) return "a fifo";
  if (S_ISSOCK(mode)) return "a socket";
  return "not a regular file";
}

std::string SystemError(const std::string& what) { return what + ": " + std::strerror(errno); }

// Why `path` cannot take the output; `mode` gets the permissions to give it.
std::string Refusal(const std::string& path, mode_t& mode) {
  struct stat st {};
  if (::lstat(path.c_str(), &st) != 0) {
    if (errno != ENOENT) return SystemError("cannot look at " + path);
    mode = kNewFileMode;
    return "";
  }
  if (!S_ISREG(st.st_mode)) return path + " is " + KindOf(st.st_mode) + "; only a regular file is written";
  mode = st.st_mode & 07777;
  return "";
}

bool WriteAll(const std::string& path, const std::string& text) {
  const int fd = ::open(path.c_str(), O_WRONLY | O_TRUNC | O_NOFOLLOW | O_CLOEXEC);
  if (fd < 0) return false;
  const char* data = text.data();
  size_t size = text.size();
  bool ok = true;
  while (ok && size > 0) {
    const ssize_t n = ::write(fd, data, size);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) {
      data += n;
      size -= static_cast<size_t>(n);
    }
  }
  return ::close(fd) == 0 && ok;
}

}  // namespace

std::string WriteOutputFile(const std::string& path, const std::function<bool(const std::string& temp)>& write) {
  mode_t mode = kNewFileMode;
  if (std::string why = Refusal(path, mode); !why.empty()) return why;
  const std::filesystem::path target(path);
  const std::filesystem::path folder = target.has_parent_path() ? target.parent_path() : ".";
  // mkstemp makes a name nobody had, so nothing planted there is written through.
  std::string temp = (folder / ("." + target.filename().string() + ".XXXXXX")).string();
  const int fd = ::mkstemp(temp.data());
  if (fd < 0) return SystemError("cannot write in " + folder.string());
  const bool made = ::fchmod(fd, mode) == 0;
  ::close(fd);
  std::string why;
  if (!made || !write(temp)) why = "cannot write " + path;
  // Looked at again just before the rename, which would replace a link or a
  // node itself rather than write through it.
  if (why.empty()) why = Refusal(path, mode);
  if (why.empty() && ::rename(temp.c_str(), path.c_str()) != 0) why = SystemError("cannot replace " + path);
  if (!why.empty()) ::unlink(temp.c_str());
  return why;
}

std::string WriteOutputFile(const std::string& path, const std::string& text) {
  return WriteOutputFile(path, [&text](const std::string& temp) { return WriteAll(temp, text); });
}

}  // namespace platform::script
