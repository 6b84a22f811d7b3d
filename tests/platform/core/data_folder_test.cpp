/*
 * Puts a folder of files through its direct reads and writes, then through queued reads and writes
 * that report to callbacks, and last through an Engine that has such a folder. Most tests share a
 * fixture whose folder sits inside a temporary one, so a file that got out would show up beside
 * it. The queued tests ask first, then drain, then compare the list their callbacks filled. Those
 * callbacks hold local variables by reference, so the drain has to come before the variables go
 * out of scope.
 */
#include "platform/files/data_folder.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <vector>

#include <sys/stat.h>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/json/json_record.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform::testkit::LogCapture;
using platform::testkit::TempFolder;

namespace {

// Gives a missing result a text of its own, so that it differs from an empty file, which reads as
// "".
std::string Text(const std::optional<Bytes>& bytes) {
  return bytes ? std::string(bytes->begin(), bytes->end()) : "<none>";
}

class DataFolderTest : public ::testing::Test {
 protected:
  // Must stay above the folder: members are built in this order and the folder's path comes from
  // temp. They are destroyed in reverse, so the folder closes before its parent is removed.
  TempFolder temp;
  DataFolder folder{temp.File("data")};
};

TEST_F(DataFolderTest, AMissingFolderIsCreatedAtStartAndAgainBeforeAWrite) {
  EXPECT_TRUE(std::filesystem::is_directory(temp.File("data")));
  // Three levels are missing here, not just the last one.
  DataFolder nested(temp.File("a/b/c"));
  EXPECT_TRUE(std::filesystem::is_directory(temp.File("a/b/c")));

  // Takes the folder away while the object is still in use, so the write below has to make it
  // again.
  std::filesystem::remove_all(folder.Path());
  EXPECT_TRUE(folder.WriteText("notifications", "[]"));
  EXPECT_EQ(folder.ReadText("notifications"), "[]");
}

TEST_F(DataFolderTest, WritesReplaceWholeFilesAndLeaveNoTemporaries) {
  ASSERT_TRUE(folder.WriteText("avatar_0.png", "first"));
  ASSERT_TRUE(folder.WriteText("avatar_0.png", "second"));
  // The bytes 0 and 255 show that content is kept by length, neither cut at a nul nor treated as
  // text.
  ASSERT_TRUE(folder.Write("blob", Bytes{0, 1, 2, 255}));
  EXPECT_EQ(folder.ReadText("avatar_0.png"), "second");
  EXPECT_EQ(folder.Read("blob"), (Bytes{0, 1, 2, 255}));
  auto files = folder.List();
  // Three writes under two names leave two entries. A temporary left behind would make a third.
  ASSERT_EQ(files.size(), 2u);
  EXPECT_EQ(files[0].name, "avatar_0.png");
  // "second" has 6 bytes and "first" has 5, so the size belongs to the later write.
  EXPECT_EQ(files[0].size, 6u);
  EXPECT_TRUE(folder.Exists("blob"));
  EXPECT_TRUE(folder.Remove("blob"));
  EXPECT_FALSE(folder.Exists("blob"));
  EXPECT_FALSE(folder.Read("blob"));
  EXPECT_FALSE(folder.Remove("blob"));
}

TEST_F(DataFolderTest, NamesThatCouldLeaveTheFolderAreRefused) {
  // With this folder present, "sub/inner" cannot fail merely because its parent is missing. It
  // also serves the last check of the test.
  std::filesystem::create_directories(temp.File("data/sub"));
  // The last name is built with its length of 8. From the pointer alone it would end at the nul
  // and become "nul", a harmless name.
  const std::string names[] = {"",          ".",           "..",   "../escape",
                               "sub/inner", "/etc/passwd", "a\\b", std::string("nul\0byte", 8)};
  for (const auto& name : names) {
    SCOPED_TRACE(name);
    // A new capture for each name, so that a line logged for an earlier name cannot satisfy the
    // check for this one.
    LogCapture capture;
    EXPECT_FALSE(DataFolder::IsSafeName(name));
    EXPECT_FALSE(folder.WriteText(name, "x"));
    EXPECT_FALSE(folder.Read(name));
    EXPECT_FALSE(folder.Exists(name));
    EXPECT_FALSE(folder.Remove(name));
    EXPECT_TRUE(capture.Has("unsafe"));
  }
  // From inside "data", "../escape" would have landed here, next to the folder.
  EXPECT_FALSE(std::filesystem::exists(temp.File("escape")));
  // Leading dots alone do not make a name unsafe: this one holds no separator and is not exactly
  // "..".
  EXPECT_TRUE(DataFolder::IsSafeName("..hidden but inside"));
  EXPECT_FALSE(folder.Read("sub"));  // a folder is not a file
}

TEST_F(DataFolderTest, AsyncReadsArriveOnlyThroughPumpAndInTheOrderAsked) {
  ASSERT_TRUE(folder.WriteText("one", "1"));
  ASSERT_TRUE(folder.WriteText("two", "2"));
  std::vector<std::string> got;
  auto collect = [&](std::optional<Bytes> b) { got.push_back(Text(b)); };
  folder.ReadAsync("one", collect);
  folder.ReadAsync("missing", collect);
  {
    LogCapture capture;
    // The refusal is logged during the call itself, while its empty result still waits in the
    // queue like the others.
    folder.ReadAsync("../two", collect);
    EXPECT_TRUE(capture.Has("unsafe"));
  }
  folder.ReadAsync("two", collect);
  EXPECT_TRUE(got.empty());  // nothing arrives outside Pump
  // The missing file and the refused name count as pending too, which makes four.
  EXPECT_EQ(folder.PendingReads(), 4u);
  folder.Drain();
  EXPECT_EQ(got, (std::vector<std::string>{"1", "<none>", "<none>", "2"}));
  EXPECT_EQ(folder.PendingReads(), 0u);
}

TEST_F(DataFolderTest, AReadAskedForInsideACallbackArrivesOnALaterPump) {
  ASSERT_TRUE(folder.WriteText("one", "1"));
  std::vector<std::string> got;
  folder.ReadAsync("one", [&](std::optional<Bytes> b) {
    got.push_back(Text(b));
    // The inner callback refers to the test's own list, so it stays valid after the outer callback
    // is gone.
    folder.ReadAsync("one", [&](std::optional<Bytes> again) { got.push_back("again " + Text(again)); });
  });
  // Delivers the first read only. If a drain also waited for reads asked from its callbacks, a
  // callback that keeps asking would never let it end.
  folder.Drain();
  EXPECT_EQ(got, (std::vector<std::string>{"1"}));
  folder.Drain();
  EXPECT_EQ(got, (std::vector<std::string>{"1", "again 1"}));
}

TEST_F(DataFolderTest, AsyncWritesProduceOnTheWorkerAndKeepTheirPlaceAmongReads) {
  ASSERT_TRUE(folder.WriteText("pic", "old"));
  std::vector<std::string> got;
  folder.WriteAsync(
      "pic",
      [] {
        return Bytes{'n', 'e', 'w'};
      },
      [&](bool ok) { got.push_back(ok ? "wrote" : "failed"); });
  // Queued behind the write of the same name, so it must see "new" and not the "old" already on
  // disk.
  folder.ReadAsync("pic", [&](std::optional<Bytes> b) { got.push_back(Text(b)); });
  {
    LogCapture capture;
    folder.WriteAsync(
        "../escape", [] { return Bytes{'x'}; }, [&](bool ok) { got.push_back(ok ? "escaped" : "refused"); });
    EXPECT_TRUE(capture.Has("unsafe"));
    // Nothing to write (an encoder that failed) is a failure, and the old file stays.
    folder.WriteAsync(
        "pic", [] { return Bytes{}; }, [&](bool ok) { got.push_back(ok ? "wrote" : "failed"); });
    folder.Drain();
    EXPECT_TRUE(capture.Has("nothing to write"));
  }
  // The refused write reports ahead of everything queued, unlike a refused read, which waits its
  // turn. The rest keep the order of asking: write, read, then the empty write.
  EXPECT_EQ(got, (std::vector<std::string>{"refused", "wrote", "new", "failed"}));
  EXPECT_EQ(folder.ReadText("pic"), "new");
  EXPECT_FALSE(std::filesystem::exists(temp.File("escape")));
}

TEST(DataFolderShutdown, QueuedWritesLandBeforeTheFolderCloses) {
  TempFolder temp;
  {
    DataFolder folder(temp.File("data"));
    // Nothing drains this queue, so closing the folder has to finish it. Each producer holds its
    // own copy of i because it may run after the loop has moved on. Bytes(1000, x) is a thousand
    // copies of x.
    for (int i = 0; i < 20; ++i) folder.WriteAsync("f" + std::to_string(i), [i] { return Bytes(1000, uint8_t(i)); });
  }
  DataFolder reopened(temp.File("data"));
  for (int i = 0; i < 20; ++i) EXPECT_EQ(reopened.Read("f" + std::to_string(i)), Bytes(1000, uint8_t(i))) << i;
}

// The default of 5 differs from the 11 in the file's text, so an untouched field can be told from
// one that was read.
struct Settings {
  int volume = 5;
  template <class V>
  void Fields(V& v) {
    v("volume", volume);
  }
};

TEST_F(DataFolderTest, ARecordFileThatIsNotJsonIsLoggedAndReadAsEmpty) {
  ASSERT_TRUE(folder.WriteText("settings.json", "volume = 11"));
  LogCapture capture;
  Settings s;
  // The last argument is the name that the log line must carry, so a reader of the log knows which
  // file was bad.
  EXPECT_FALSE(json::Read(folder.ReadText("settings.json").value_or(""), s, "settings.json"));
  EXPECT_EQ(s.volume, 5);
  EXPECT_TRUE(capture.Has("settings.json"));
}

TEST(EngineDataFolder, FramesDeliverFinishedReadsAndATestFolderGoesWithTheEngine) {
  std::string path;
  {
    Engine engine;
    // Copied out because the path is checked after the engine is gone.
    path = engine.Files().Path();
    ASSERT_TRUE(engine.Files().WriteText("a", "x"));
    std::string got;
    // The test never pumps the folder itself. Running frames has to deliver the result, and the
    // loop allows for a read that takes several of them.
    engine.Files().ReadAsync("a", [&](std::optional<Bytes> b) { got = Text(b); });
    while (engine.Files().PendingReads() > 0 && got.empty()) engine.RunFrames(1);
    EXPECT_EQ(got, "x");
  }
  EXPECT_FALSE(std::filesystem::exists(path));
}

}  // namespace

// A symbolic link planted in the folder may lead anywhere outside it: it is
// never read or written through. A write replaces the link with a file of
// the folder; a planted pipe does not hold a read up.
TEST_F(DataFolderTest, APlantedLinkIsNeitherReadNorWrittenThrough) {
  const std::string outside = temp.File("outside.txt");
  // The unnamed stream closes at the end of this statement, so the text is on disk before anything
  // links to it.
  std::ofstream(outside) << "outside the folder";
  ASSERT_EQ(symlink(outside.c_str(), (folder.Path() + "/consent.json").c_str()), 0);
  ASSERT_EQ(symlink(outside.c_str(), (folder.Path() + "/notifications.json.tmp").c_str()), 0);
  // Opening a pipe for reading normally blocks until a writer appears. None does here, so a plain
  // open would hang the test.
  ASSERT_EQ(mkfifo((folder.Path() + "/avatar_0.png").c_str(), 0644), 0);
  {
    LogCapture capture;
    EXPECT_FALSE(folder.Exists("consent.json"));
    EXPECT_FALSE(folder.Read("consent.json"));
    EXPECT_TRUE(capture.Has("symbolic link"));
    EXPECT_FALSE(folder.Read("avatar_0.png")) << "a pipe is not a file";
    // The static read takes a full path and skips the name check, yet it has to refuse the link as
    // well.
    EXPECT_FALSE(DataFolder::ReadWholeFile(folder.FullPath("consent.json")));
    for (const FileInfo& file : folder.List()) EXPECT_NE(file.name, "consent.json");
  }
  EXPECT_TRUE(folder.WriteText("notifications.json", "[]"));  // its temporary name was the link
  EXPECT_TRUE(folder.WriteText("consent.json", "{}"));
  bool written = false;
  folder.WriteAsync(
      "consent.json",
      [] {
        return Bytes{'{', '}'};
      },
      [&](bool ok) { written = ok; });
  folder.Drain();
  EXPECT_TRUE(written);
  EXPECT_EQ(folder.ReadText("notifications.json"), "[]");
  EXPECT_EQ(folder.ReadText("consent.json"), "{}");
  EXPECT_FALSE(std::filesystem::is_symlink(folder.FullPath("consent.json")));
  // Had either write gone through its link, this text would now be "[]" or "{}".
  std::ifstream in(outside);
  std::string text;
  std::getline(in, text);
  EXPECT_EQ(text, "outside the folder");
}
