/*
 * Creates a uniquely named folder on construction and deletes it with all its contents on
 * destruction; copying is disabled so that two objects never remove the same one.
 */
#pragma once
// A fresh folder under the system's temporary folder, removed with the object.
#include <cstdlib>
#include <filesystem>
#include <string>

namespace platform::testkit {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "fizzmug-test-XXXXXX").string();
    // `mkdtemp` replaces the X's in place; on failure `path_` stays empty and the destructor
    // removes nothing.
    if (mkdtemp(pattern.data())) path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ec;
    if (!path_.empty()) std::filesystem::remove_all(path_, ec);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  const std::string& Path() const { return path_; }
  std::string File(const std::string& name) const { return (std::filesystem::path(path_) / name).string(); }

 private:
  std::string path_;
};

}  // namespace platform::testkit
