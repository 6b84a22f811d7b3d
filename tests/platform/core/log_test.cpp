/*
 * Checks how log lines are filtered by level, gathered from several threads and written to a file.
 * LogCapture collects the lines for comparison, while the file tests write into a temporary folder
 * and read the result back from disk. The log is reached through static functions, so the level
 * and the file are shared state that a test has to put back when it is done.
 */
#include "platform/log/log.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <unistd.h>

#include "platform/core/engine.h"
#include "tests/support/log_capture.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using platform::testkit::LogCapture;
using platform::testkit::TempFolder;

namespace {

// Returns the whole file as text; a file that cannot be opened gives an empty string rather than
// an error.
std::string Slurp(const std::string& path) {
  std::ifstream in(path);
  std::stringstream s;
  s << in.rdbuf();
  return s.str();
}

TEST(Log, ThreeLevelsStreamTheirArgumentsAndRespectTheMinimum) {
  LogCapture capture;
  Log::Info("cups: ", 3, " saved, ratio ", 0.5);
  Log::Warn("store: slow");
  Log::Error("rate");
  auto lines = capture.Lines();
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0].level, LogLevel::Info);
  EXPECT_EQ(lines[0].text, "cups: 3 saved, ratio 0.5");
  EXPECT_EQ(lines[1].level, LogLevel::Warning);
  EXPECT_EQ(lines[2].level, LogLevel::Error);

  // The minimum is shared by the whole process, so it is set back to Info below; otherwise later
  // tests would lose their Info lines.
  Log::SetMinimumLevel(LogLevel::Warning);
  Log::Info("hidden");
  Log::Warn("shown");
  Log::SetMinimumLevel(LogLevel::Info);
  // Three lines from before plus "shown" make 4; "hidden" was dropped before it reached the
  // capture.
  EXPECT_EQ(capture.Count(), 4u);
}

TEST(Log, TheGameEngineWritesEveryLineToItsFileInTheDataFolder) {
  TempFolder temp;
  LogCapture quiet;
  {
    // The engine holds the file for as long as it lives. Ending the block detaches it, so the next
    // line must not turn up in the file.
    Engine engine({temp.Path(), "fizzmug.log"});
    Log::Info("hello file");
    Log::Error("and errors");
  }
  Log::Info("after the engine: console only");
  const std::string text = Slurp(temp.File("fizzmug.log"));
  EXPECT_NE(text.find("[info] hello file\n"), std::string::npos);
  EXPECT_NE(text.find("[error] and errors\n"), std::string::npos);
  EXPECT_EQ(text.find("console only"), std::string::npos);
}

TEST(Log, ABigOldLogIsSetAsideWhenTheFileIsOpened) {
  TempFolder temp;
  const std::string path = temp.File("fizzmug.log");
  {
    std::ofstream old(path);
    old << std::string(2 << 20, 'x');
  }
  LogCapture quiet;
  Log::SetFile(path);
  Log::Info("fresh");
  Log::SetFile("");
  EXPECT_EQ(Slurp(path), "[info] fresh\n");
  // 2 << 20 is 2,097,152 bytes: the old content moved to ".1" in full, and the new file starts
  // with the fresh line.
  EXPECT_EQ(std::filesystem::file_size(path + ".1"), 2u << 20);
}

TEST(Log, LinesFromManyThreadsArriveWhole) {
  LogCapture capture;
  std::vector<std::thread> threads;
  for (int t = 0; t < 4; ++t)
    threads.emplace_back([t] {
      for (int i = 0; i < 500; ++i) Log::Warn("thread ", t, " line ", i);
    });
  for (auto& th : threads) th.join();
  auto lines = capture.Lines();
  // 4 threads times 500 lines each; a lost line would change the count.
  ASSERT_EQ(lines.size(), 2000u);
  // rfind with position 0 can match only at the very start, so this is a prefix test.
  for (const auto& l : lines) EXPECT_EQ(l.text.rfind("thread ", 0), 0u);
}

TEST(Log, ALogFileNameThatIsNotAPlainNameIsRefused) {
  TempFolder temp;
  LogCapture capture;
  { Engine engine({temp.Path(), "../outside.log"}); }
  EXPECT_TRUE(capture.Has("log file name"));
  EXPECT_FALSE(std::filesystem::exists(temp.File("../outside.log")));
}

}  // namespace

// The log file lives in the data folder; a symbolic link planted in its place
// could lead the lines into any file outside. It is not followed, not even
// to set a big old log aside, and the console says why.
TEST(Log, ALinkInThePlaceOfTheLogFileIsNotFollowed) {
  TempFolder temp;
  // Filled with as many bytes as the big old log in the test above, so that setting it aside would
  // be due if the link were followed.
  const std::string outside = temp.File("outside.txt");
  const std::string path = temp.File("fizzmug.log");
  { std::ofstream(outside) << std::string(2 << 20, 'o'); }
  ASSERT_EQ(symlink(outside.c_str(), path.c_str()), 0);
  LogCapture capture;
  Log::SetFile(path);
  Log::Info("a line that must stay in the folder");
  Log::SetFile("");
  EXPECT_TRUE(capture.Has("symbolic link"));
  EXPECT_EQ(std::filesystem::file_size(outside), 2u << 20);
  EXPECT_FALSE(std::filesystem::exists(path + ".1"));
  EXPECT_TRUE(std::filesystem::is_symlink(path));
}
