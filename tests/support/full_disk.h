#pragma once
// A real disk that fills up: a small memory file system mounted over a fresh
// folder, with a filler file that takes all its room, or all but a few KiB.
// Mounting needs root (or the capability); without it Available() is false
// and the test skips.
#include <cerrno>
#include <filesystem>
#include <string>
#include <vector>

#include <fcntl.h>
#include <sys/mount.h>
#include <unistd.h>

#include "tests/support/temp_folder.h"

namespace test_support {

class FullDisk {
 public:
  explicit FullDisk(const char* size = "2m") {
    const std::string options = std::string("size=") + size + ",mode=0755";
    mounted_ = !mount_.Path().empty() && ::mount("tmpfs", mount_.Path().c_str(), "tmpfs", 0, options.c_str()) == 0;
  }
  ~FullDisk() {
    if (!mounted_) return;
    std::error_code ec;
    for (const auto& entry : std::filesystem::directory_iterator(mount_.Path(), ec))
      std::filesystem::remove_all(entry.path(), ec);
    ::umount2(mount_.Path().c_str(), MNT_DETACH);
  }
  FullDisk(const FullDisk&) = delete;
  FullDisk& operator=(const FullDisk&) = delete;

  bool Available() const { return mounted_; }
  // The data folder, inside the small disk.
  std::string Folder() const { return mount_.File("data"); }

  // Takes all the room but `keepFreeBytes` (rounded to the disk's pages).
  void Fill(size_t keepFreeBytes = 0) {
    const std::string spare = mount_.File("spare");
    if (keepFreeBytes > 0) WriteUntilFull(spare, keepFreeBytes);
    WriteUntilFull(mount_.File("filler"), SIZE_MAX);
    if (keepFreeBytes > 0) ::unlink(spare.c_str());
  }
  // Room again, as after the player deleted some photos.
  void Free() { ::unlink(mount_.File("filler").c_str()); }

 private:
  static void WriteUntilFull(const std::string& path, size_t most) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_APPEND, 0644);
    if (fd < 0) return;
    std::vector<char> chunk(4096, 'f');
    size_t written = 0;
    while (written < most) {
      const ssize_t put = ::write(fd, chunk.data(), std::min(chunk.size(), most - written));
      if (put <= 0) break;  // ENOSPC: full
      written += static_cast<size_t>(put);
    }
    ::close(fd);
  }

  platform::testkit::TempFolder mount_;
  bool mounted_ = false;
};

}  // namespace test_support
