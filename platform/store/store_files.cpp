#include "platform/store/store_files.h"

#include <cerrno>
#include <cstdio>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace platform::store_files {

namespace {

bool Present(const std::string& path) {
  struct stat info {};
  return lstat(path.c_str(), &info) == 0 || errno != ENOENT;  // unknown counts as taken
}

// A rename that fails with EEXIST instead of replacing what is there. Where
// the file system cannot rename that way, a hard link does the same job.
int RenameNoReplace(const std::string& from, const std::string& to) {
#if defined(__EMSCRIPTEN__)
  // The browser's file system is this page's alone (nothing else renames in
  // it meanwhile) and has neither that rename nor hard links.
  if (Present(to)) return EEXIST;
  return std::rename(from.c_str(), to.c_str()) == 0 ? 0 : errno;
#else
  if (renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, to.c_str(), RENAME_NOREPLACE) == 0) return 0;
  if (errno != EINVAL && errno != ENOSYS) return errno;
  if (link(from.c_str(), to.c_str()) != 0) return errno;
  if (unlink(from.c_str()) != 0) return errno;
  return 0;
#endif
}

}  // namespace

std::optional<std::string> FirstLink(const std::string& database) {
  for (const char* suffix : kCompanions) {
    struct stat info {};
    const std::string file = database + suffix;
    if (lstat(file.c_str(), &info) == 0 && S_ISLNK(info.st_mode)) return file;
  }
  return std::nullopt;
}

std::optional<std::string> MoveAside(const std::string& database, std::string& why) {
  constexpr int kMostCopies = 1000;  // a folder with this many copies has a problem no number mends
  for (int n = 0; n < kMostCopies; ++n) {
    const std::string target = database + ".corrupt" + (n == 0 ? "" : "." + std::to_string(n));
    bool taken = false;
    for (const char* suffix : kCompanions) taken = taken || Present(target + suffix);
    if (taken) continue;
    const int error = RenameNoReplace(database, target);
    if (error == EEXIST) continue;  // another process took this number meanwhile
    if (error != 0) {
      why = std::strerror(error);
      return std::nullopt;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      if (!Present(database + suffix)) continue;
      if (const int e = RenameNoReplace(database + suffix, target + suffix); e != 0)
        why += std::string(why.empty() ? "" : "; ") + "cannot move " + database + suffix + ": " + std::strerror(e);
    }
    return target;
  }
  why = "every name up to " + database + ".corrupt." + std::to_string(kMostCopies - 1) + " is taken";
  return std::nullopt;
}

}  // namespace platform::store_files
