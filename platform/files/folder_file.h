#pragma once
// A file of the data folder, opened so that a symbolic link put in its place
// is never followed (it could lead anywhere outside the folder), and only a
// regular file is read or appended to (a planted pipe would block the
// reader, a device swallow or feed it). The folder itself is the app's own;
// only the names inside it can be planted by whoever shares it.
//
// Logs nothing, so any thread may use it; the caller says what failed with
// Problem().
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace platform {

class FolderFile {
 public:
  // An existing regular file, for reading.
  static FolderFile OpenForReading(const std::string& fullPath);
  // For appending at its end; created when missing.
  static FolderFile OpenForAppending(const std::string& fullPath);
  // A new empty file: whatever had the name (a leftover, a planted link) is
  // removed first, never followed.
  static FolderFile CreateFresh(const std::string& fullPath);

  FolderFile() = default;
  ~FolderFile();
  FolderFile(FolderFile&& other) noexcept;
  FolderFile& operator=(FolderFile&& other) noexcept;
  FolderFile(const FolderFile&) = delete;
  FolderFile& operator=(const FolderFile&) = delete;

  bool IsOpen() const { return fd_ >= 0; }
  // The open failed because nothing has the name.
  bool Missing() const;
  // Why the open or the last write failed, e.g. "a symbolic link, not followed".
  std::string Problem() const;

  // The last ReadAll stopped because the file is longer than its limit.
  bool TooLarge() const;
  // The whole rest of the file; none when a read fails or it is longer than `limit`.
  std::optional<std::vector<uint8_t>> ReadAll(size_t limit = SIZE_MAX);
  bool WriteAll(const void* data, size_t size);
  // Closes; false when that failed (some file systems report a failed write only here).
  bool Close();

 private:
  static FolderFile Open(const std::string& fullPath, int flags);

  int fd_ = -1;
  int error_ = 0;
};

}  // namespace platform
