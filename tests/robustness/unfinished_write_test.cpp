// A write killed between its whole temporary file and the rename leaves that
// file behind; the next launch removes it, and only it.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/files/data_folder.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

namespace {

namespace fs = std::filesystem;
using platform::testkit::LogCapture;
using platform::testkit::TempFolder;

TEST(UnfinishedWriteTest, TemporaryFilesLeftByACrashGoWhenTheFolderOpens) {
  TempFolder temp;
  const fs::path data = temp.File("data");
  fs::create_directories(data / "kept.tmp");  // a folder is nobody's temporary file
  for (const char* name : {"avatar_3.png.tmp", "notifications.json.tmp", "avatar_2.png", "notes.tmp.txt", ".tmp"})
    std::ofstream(data / name) << "bytes";
  fs::create_symlink("/nowhere", data / "settings.json.tmp");

  LogCapture log;
  platform::DataFolder folder(data.string());
  std::vector<std::string> names;
  for (const platform::FileInfo& file : folder.List()) names.push_back(file.name);
  EXPECT_EQ(names, (std::vector<std::string>{".tmp", "avatar_2.png", "notes.tmp.txt"}));
  EXPECT_TRUE(fs::is_directory(data / "kept.tmp"));
  EXPECT_FALSE(fs::is_symlink(data / "settings.json.tmp"));
  EXPECT_TRUE(log.Has("removed avatar_3.png.tmp", platform::LogLevel::Info));

  // The folder writes as before, its own temporary file included.
  EXPECT_TRUE(folder.WriteText("avatar_3.png", "new"));
  EXPECT_EQ(folder.ReadText("avatar_3.png"), "new");
  EXPECT_FALSE(fs::exists(data / "avatar_3.png.tmp"));
}

}  // namespace
