/*
 * Runs scripts through a ScriptRunner wired to an Engine, a recording host and a StateDump, then
 * checks exit code, message, host calls and engine state. Three results are told apart: 0 for
 * success, 1 for an expectation or wait that did not come true, 2 for a script error. Verbs and
 * arguments are checked before the first line runs, so a bad one leaves engine and host untouched,
 * while a refusal by the host shows when its line is reached. Further fixtures add an output
 * folder and the kinds of target that dump and screenshot refuse.
 */
#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <sstream>
#include <vector>

#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <unistd.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/script/expectation.h"
#include "platform/script/script_numbers.h"
#include "tests/support/temp_folder.h"

using namespace platform;
using namespace platform::script;

namespace {

class FakeHost : public ScriptHost {
 public:
  explicit FakeHost(Engine& e) : engine(e) {}
  // One frame lasts 1 / rate seconds, 1/60 at 60 frames a second, so waits in scripts turn into
  // predictable frame counts.
  void AdvanceFrame() override { engine.Frame(1.0 / engine.GetTime().TargetFrameRate()); }
  std::string Press(const std::string& n) override { return Record("press " + n, n); }
  std::string Release(const std::string& n) override { return Record("release " + n, n); }
  std::string Click(const std::string& n) override { return Record("click " + n, n); }
  void SetAcceleration(Vec3 g) override { accel = g; }
  void Shake() override { calls.push_back("shake"); }
  void SetNetwork(bool on) override { calls.push_back(on ? "online" : "offline"); }
  // Writes a stand-in picture, as the game's host does: the file is the test.
  bool Screenshot(const std::string& p) override {
    calls.push_back("shot");
    std::ofstream(p, std::ios::binary) << "picture";
    return true;
  }
  // An empty string means success and other text is the error the runner reports. The name Locked
  // plays a control that refuses, and its call is not recorded.
  std::string Record(const std::string& call, const std::string& name) {
    if (name == "Locked") return "control 'Locked' is not interactable";
    calls.push_back(call);
    return "";
  }
  Engine& engine;
  std::vector<std::string> calls;
  Vec3 accel;
};

class ScriptRunnerTest : public ::testing::Test {
 protected:
  // The order matters: each later member is built from ones declared above it, so the engine must
  // be constructed first and destroyed last.
  Engine engine;
  FakeHost host{engine};
  StateDump dump{engine};
  ScriptRunner runner{engine, host, dump};
};

TEST_F(ScriptRunnerTest, RunsCommandsAgainstEngineAndHost) {
  const char* script = R"(# a comment
pref cupIndex int 4
pref name string "two words"
wait 0.5
hold Tap 1
accel 0.5 -0.8 0
shake
network off
date 2026-03-01T00:00:00
expect prefs.cupIndex == 4
expect prefs.name == "two words"
expect localTime == 2026-03-01T00:00:00
pref-delete cupIndex
expect prefs.cupIndex != 4
)";
  ASSERT_EQ(runner.RunText(script), 0) << runner.LastMessage();
  // The wait takes 30 frames and the hold 60; the other commands take none.
  EXPECT_EQ(engine.GetTime().FrameCount(), 90);  // 0.5 s + 1 s at 60 frames a second
  // hold reaches the host as a press followed by a release.
  EXPECT_EQ(host.calls, (std::vector<std::string>{"press Tap", "release Tap", "shake", "offline"}));
  EXPECT_EQ(host.accel, (Vec3{0.5f, -0.8f, 0}));
}

TEST_F(ScriptRunnerTest, UntilAdvancesFramesAndFailsAfterItsLimit) {
  ASSERT_EQ(runner.RunText("until time.real >= 1\n"), 0) << runner.LastMessage();
  // Time moves in whole frames of 1/60 s, so the first frame at or past one second may overshoot
  // by up to 0.017.
  EXPECT_NEAR(engine.GetTime().RealTimeSinceStart(), 1.0, 0.02);
  // The last number is a limit in seconds. Running out of time counts as a failed expectation,
  // hence 1 and not 2.
  EXPECT_EQ(runner.RunText("until scene == Nowhere 0.5\n"), 1);
  EXPECT_NE(runner.LastMessage().find("line 1"), std::string::npos);
}

struct BadScript {
  const char* text;
  int exitCode;
  const char* messagePart;
};

class ScriptErrorTest : public ScriptRunnerTest, public ::testing::WithParamInterface<BadScript> {};

TEST_P(ScriptErrorTest, ExitsWithCodeAndLine) {
  const BadScript& b = GetParam();
  EXPECT_EQ(runner.RunText(b.text), b.exitCode);
  EXPECT_NE(runner.LastMessage().find(b.messagePart), std::string::npos) << runner.LastMessage();
}

// Only the last row gives 1: its script is well formed but the state differs, as the engine calls
// its scene Untitled before one is loaded. A refusal by the host, as for Locked, counts as a
// script error.
INSTANTIATE_TEST_SUITE_P(Table, ScriptErrorTest,
                         ::testing::Values(BadScript{"wait 1\nfly away\n", 2, "line 2: unknown command 'fly'"},
                                           BadScript{"wait\n", 2, "line 1: bad arguments for 'wait'"},
                                           BadScript{"wait soon\n", 2, "is not a number"},
                                           BadScript{"pref k bool 1\n", 2, "type must be"},
                                           BadScript{"expect scene ~ x\n", 2, "unknown operator"},
                                           BadScript{"date yesterday\n", 2, "is not a date"},
                                           BadScript{"press \"unclosed\n", 2, "unterminated quote"},
                                           BadScript{"click Locked\n", 2, "not interactable"},
                                           BadScript{"load Nowhere\n", 2, "no scene named"},
                                           BadScript{"expect scene == Elsewhere\n", 1, "saw \"Untitled\""}));

// Every numeric argument of every built-in verb, past its limits: a script
// error naming the line, found before the first line has run (the pref and
// the frames before it never happen).
struct OutOfRange {
  const char* line;
  const char* messagePart;
};

class OutOfRangeTest : public ScriptRunnerTest, public ::testing::WithParamInterface<OutOfRange> {};

TEST_P(OutOfRangeTest, IsAScriptErrorBeforeAnythingRuns) {
  const std::string script = std::string("pref ran int 1\nframes 3\n") + GetParam().line + "\n";
  EXPECT_EQ(runner.RunText(script), 2);
  // The bad line is third because two valid lines come before it, and those would leave a stored
  // key and three frames behind if they ran.
  EXPECT_NE(runner.LastMessage().find("script line 3"), std::string::npos) << runner.LastMessage();
  EXPECT_NE(runner.LastMessage().find(GetParam().messagePart), std::string::npos) << runner.LastMessage();
  EXPECT_FALSE(engine.Store().HasKey("ran"));
  EXPECT_EQ(engine.GetTime().FrameCount(), 0);
  EXPECT_TRUE(host.calls.empty());
}

// An exponent is accepted for seconds but not for whole numbers, so 1e18 frames is no whole
// number, while the same amount written in digits is out of range. The frame limit matches the
// time limit: 86400 s * 60 = 5184000. A number too large for its type, such as 1e400, must be
// reported as out of range too.
INSTANTIATE_TEST_SUITE_P(
    Table, OutOfRangeTest,
    ::testing::Values(
        OutOfRange{"wait 1e9", "'1e9' is out of range (0 to 86400 seconds)"},
        OutOfRange{"wait nan", "'nan' is out of range"}, OutOfRange{"wait inf", "'inf' is out of range"},
        OutOfRange{"wait -5", "'-5' is out of range"}, OutOfRange{"wait 1e400", "'1e400' is out of range"},
        OutOfRange{"wait 0x10", "'0x10' is not a number"},
        OutOfRange{"frames -5", "'-5' is out of range (0 to 5184000 frames)"},
        OutOfRange{"frames 1e18", "'1e18' is not a whole number"},
        OutOfRange{"frames 1000000000000000000", "is out of range"},
        OutOfRange{"frames 99999999999999999999", "is out of range"}, OutOfRange{"frames 2.5", "is not a whole number"},
        OutOfRange{"hold Tap 1e308", "'1e308' is out of range"}, OutOfRange{"hold Tap -1", "'-1' is out of range"},
        OutOfRange{"until scene == x 1e308", "'1e308' is out of range"},
        OutOfRange{"until scene == x nan", "'nan' is out of range"},
        OutOfRange{"until scene ~ x 1", "unknown operator"},
        OutOfRange{"pref K int 99999999999999", "'99999999999999' is out of range"},
        OutOfRange{"pref K int -2147483649", "is out of range"}, OutOfRange{"pref K int 1.5", "is not a whole number"},
        OutOfRange{"pref K float 1e39", "'1e39' is out of range"},
        OutOfRange{"pref K float nan", "'nan' is out of range"},
        OutOfRange{"accel 0 -1 1e30", "'1e30' is out of range (-100 to 100 g)"},
        OutOfRange{"accel nan 0 0", "'nan' is out of range"}, OutOfRange{"date 2026-13-01T00:00:00", "is not a date"},
        OutOfRange{"network maybe", "network takes on or off"}, OutOfRange{"load Nowhere", "no scene named 'Nowhere'"}),
    [](const auto& testInfo) {
      // gtest needs distinct names and the verbs repeat, so the index is added: the first row
      // becomes wait_0.
      const std::string line = testInfo.param.line;
      return line.substr(0, line.find(' ')) + "_" + std::to_string(testInfo.index);
    });

// The limits themselves are in range, and run as far as they say.
TEST_F(ScriptRunnerTest, NumbersAtTheirLimitsRun) {
  // A leading plus is accepted. wait 0 and frames 0 advance nothing, so the two frames counted
  // below come from the last line alone.
  ASSERT_EQ(runner.RunText("wait 0\nframes 0\npref a int 2147483647\npref b int -2147483648\n"
                           "pref c float -3.4e38\naccel -100 100 +0.5\nframes +2\n"),
            0)
      << runner.LastMessage();
  EXPECT_EQ(engine.Store().GetInt("a"), 2147483647);
  EXPECT_EQ(engine.Store().GetInt("b"), -2147483648);
  EXPECT_EQ(host.accel, (Vec3{-100, 100, 0.5f}));
  EXPECT_EQ(engine.GetTime().FrameCount(), 2);
}

TEST(ScriptNumbers, ReadTheSameWayEverywhere) {
  EXPECT_EQ(ReadNumber("0.25", kSeconds), 0.25);
  // The upper limit itself is allowed and the next value past it is not. The whole text must be
  // used up, so a trailing space, a hex prefix or a second sign is refused.
  EXPECT_EQ(ReadNumber("86400", kSeconds), 86400);
  EXPECT_FALSE(ReadNumber("86400.5", kSeconds));
  EXPECT_FALSE(ReadNumber("", kSeconds));
  EXPECT_FALSE(ReadNumber("1 ", kSeconds));
  EXPECT_EQ(ReadWhole("5184000", kFrames), 5184000);
  EXPECT_FALSE(ReadWhole("5184001", kFrames));
  EXPECT_FALSE(ReadWhole("-0x1", kStoreInt));
  EXPECT_FALSE(ReadWhole("+-5", kStoreInt));
  std::string why;
  EXPECT_FALSE(ReadWhole("12abc", kStoreInt, &why));
  EXPECT_EQ(why, "'12abc' is not a whole number");
}

TEST_F(ScriptRunnerTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  EXPECT_EQ(runner.RunText("pref a int 1\nbogus\n"), 2);
  EXPECT_FALSE(engine.Store().HasKey("a"));
}

TEST_F(ScriptRunnerTest, UnreadableFileIsAScriptError) { EXPECT_EQ(runner.RunFile("/nonexistent/script.txt"), 2); }

TEST_F(ScriptRunnerTest, DumpListsActiveObjectsAndAddedSections) {
  auto* menu = GameObject::Create("Menu");
  GameObject::Create("btnDone", menu);
  GameObject::Create("Hidden", menu)->SetActive(false);
  dump.AddSection("gravity", [] { return Json::array({0, -9.8}); });
  Json j = dump.Build();
  // Hidden is inactive and so left out of the list. A number as a path step picks an array
  // element: gravity.1 is the second one.
  EXPECT_TRUE(Check(j, "objects", "contains", "Menu/btnDone").holds);
  EXPECT_FALSE(Check(j, "objects", "contains", "Hidden").holds);
  EXPECT_TRUE(Check(j, "gravity.1", "==", "-9.8").holds);
}

// `dump` and `screenshot` write regular files only: a new one, or an existing
// one replaced whole; anything else is refused and left as it was.
class ScriptOutputTest : public ScriptRunnerTest {
 protected:
  // File names such as new.json in a script are taken from this folder. It is a member, so it
  // exists before the constructor body runs.
  ScriptOutputTest() { runner.OutputFolder(folder.Path()); }
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }
  // Counts every entry directly in the folder, so a leftover temporary file would raise the
  // number.
  size_t FilesInFolder() const {
    size_t n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder.Path())) ++n;
    return n;
  }
  testkit::TempFolder folder;
};

TEST_F(ScriptOutputTest, WritesNewFilesAndReplacesRegularOnes) {
  // The stream is a temporary that closes at the end of the statement, so the file is complete
  // before chmod. Mode 0600 is narrower than new files usually get, which lets the later check
  // notice lost permissions.
  std::ofstream(folder.File("old.json")) << "old content that is longer than the dump will be... not really";
  ::chmod(folder.File("old.json").c_str(), 0600);
  // shot.png is written twice, so the second command replaces the file made by the first.
  ASSERT_EQ(runner.RunText("dump new.json\ndump old.json\nscreenshot shot.png\nscreenshot shot.png\n"), 0)
      << runner.LastMessage();
  EXPECT_EQ(Read(folder.File("shot.png")), "picture");
  EXPECT_EQ(Json::parse(Read(folder.File("old.json")))["scene"], "Untitled");
  EXPECT_EQ(Json::parse(Read(folder.File("new.json")))["scene"], "Untitled");
  struct stat st {};
  ASSERT_EQ(::stat(folder.File("old.json").c_str(), &st), 0);
  // The mask drops the file type bits and leaves the permissions.
  EXPECT_EQ(st.st_mode & 0777, 0600u);  // a replaced file keeps its permissions
  EXPECT_EQ(FilesInFolder(), 3u);       // no temporary file is left behind
}

struct RefusedTarget {
  const char* kind;
  const char* messagePart;
};

class ScriptOutputRefusalTest : public ScriptOutputTest, public ::testing::WithParamInterface<RefusedTarget> {
 protected:
  // Makes the target of the kind asked for; returns its path.
  std::string Plant(const std::string& kind) {
    const std::string target = folder.File("target");
    if (kind == "folder") std::filesystem::create_directory(target);
    if (kind == "fifo") ::mkfifo(target.c_str(), 0644);
    if (kind == "link") {
      // The link points into another folder: writing through it would change the victim there, and
      // replacing the link would leave a regular file here. The test looks for both.
      std::ofstream(outside.File("victim")) << "keep me";
      std::filesystem::create_symlink(outside.File("victim"), target);
    }
    // A node of our own, never one of the machine's: code that regressed
    // would replace whatever it was given.
    if (kind == "device" && ::mknod(target.c_str(), S_IFCHR | 0666, makedev(1, 3)) != 0) return {};
    return target;
  }
  testkit::TempFolder outside;
};

TEST_P(ScriptOutputRefusalTest, RefusesAnythingButARegularFile) {
  // An empty path means that the device node could not be made, which skips that case alone.
  const std::string target = Plant(GetParam().kind);
  if (target.empty()) GTEST_SKIP() << "making a device node needs root";
  // Taken after planting, so the target itself is in the count.
  const size_t before = FilesInFolder();
  for (const char* verb : {"dump", "screenshot"}) {
    SCOPED_TRACE(verb);
    EXPECT_EQ(runner.RunText(std::string("frames 1\n") + verb + " " + target + "\n"), 2);
    EXPECT_NE(runner.LastMessage().find("script line 2 (" + std::string(verb) + ")"), std::string::npos)
        << runner.LastMessage();
    EXPECT_NE(runner.LastMessage().find(GetParam().messagePart), std::string::npos) << runner.LastMessage();
  }
  EXPECT_EQ(FilesInFolder(), before);  // nothing replaced, no temporary file left
  if (std::string(GetParam().kind) == "link") {
    EXPECT_TRUE(std::filesystem::is_symlink(target));
    EXPECT_EQ(Read(outside.File("victim")), "keep me");
  }
  if (std::string(GetParam().kind) == "device") {
    EXPECT_TRUE(std::filesystem::is_character_file(target));
  }
}

INSTANTIATE_TEST_SUITE_P(Table, ScriptOutputRefusalTest,
                         ::testing::Values(RefusedTarget{"folder", "is a folder"}, RefusedTarget{"fifo", "is a fifo"},
                                           RefusedTarget{"link", "is a symbolic link"},
                                           RefusedTarget{"device", "is a device"}),
                         [](const auto& testInfo) { return std::string(testInfo.param.kind); });

TEST_F(ScriptOutputTest, AFolderThatCannotBeWrittenIsAScriptError) {
  EXPECT_EQ(runner.RunText("dump /nonexistent-folder/out.json\n"), 2);
  EXPECT_NE(runner.LastMessage().find("cannot write in /nonexistent-folder"), std::string::npos)
      << runner.LastMessage();
}

TEST_F(ScriptRunnerTest, ExtraVerbsCanBeAdded) {
  int closes = 0;
  runner.AddVerb({"ad", 1, 1, "ad close"}, [&](const Command& c) -> std::string {
    // The return value follows the same convention as the host: text is an error and ends the
    // script with 2, empty text is success.
    if (c.args[0] != "close") return "ad takes close";
    ++closes;
    return "";
  });
  EXPECT_EQ(runner.RunText("ad close\n"), 0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(runner.RunText("ad open\n"), 2);
}

TEST_F(ScriptRunnerTest, AnAddedVerbsArgumentCheckRunsBeforeAnyLine) {
  int runs = 0;
  runner.AddVerb(
      {"spin", 1, 1, "spin TURNS"},
      [&](const Command&) -> std::string {
        ++runs;
        return "";
      },
      [](const std::vector<std::string>& args) {
        // The check returns the error text for arguments it refuses and goes over the lines before
        // the handler is called, so the bad second line keeps the good first one from running.
        return CheckWhole(args[0], {0, 10, "turns"});
      });
  EXPECT_EQ(runner.RunText("spin 3\nspin 11\n"), 2);
  EXPECT_EQ(runs, 0);
  EXPECT_NE(runner.LastMessage().find("script line 2 (spin): '11' is out of range (0 to 10 turns)"), std::string::npos)
      << runner.LastMessage();
  EXPECT_EQ(runner.RunText("spin 3\nspin 10\n"), 0);
  // The limit of 10 is itself in range, so both lines run.
  EXPECT_EQ(runs, 2);
}

}  // namespace
