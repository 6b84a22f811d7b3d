/*
 * Runs small text scripts through a ScriptRunner wired to a real engine, a recording host and a
 * state dump. Control commands end up as entries in the host's list, time commands advance the
 * engine frame by frame, and expectations are read from the dump. RunText returns 0 on success, 1
 * when an expectation isn't met and 2 when the script can't be carried out, with the reason in
 * LastMessage.
 */
#include "platform/script/script_runner.h"

#include <gtest/gtest.h>

#include <vector>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/script/expectation.h"

using namespace platform;
using namespace platform::script;

namespace {

// Stands in for the application. Press, Release and Click return an empty string for success, and
// any other text is the reason for failure.
class FakeHost : public ScriptHost {
 public:
  explicit FakeHost(Engine& e) : engine(e) {}
  // Steps the engine by exactly one frame at its target rate, so waits run on virtual time and
  // frame counts are repeatable.
  void AdvanceFrame() override { engine.Frame(1.0 / engine.GetTime().TargetFrameRate()); }
  std::string Press(const std::string& n) override { return Record("press " + n, n); }
  std::string Release(const std::string& n) override { return Record("release " + n, n); }
  std::string Click(const std::string& n) override { return Record("click " + n, n); }
  void SetAcceleration(Vec3 g) override { accel = g; }
  void Shake() override { calls.push_back("shake"); }
  void SetNetwork(bool on) override { calls.push_back(on ? "online" : "offline"); }
  bool Screenshot(const std::string& p) override {
    calls.push_back("shot " + p);
    return true;
  }
  // The name "Locked" is refused before anything is recorded, which gives the error table a
  // control that can't be used.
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
  // Must stay first: the host, dump and runner hold on to or are built from this engine, and
  // members are constructed in the order declared.
  Engine engine;
  FakeHost host{engine};
  StateDump dump{engine};
  ScriptRunner runner{engine, host, dump};
};

// Covers most verbs in one run. The last expectation passes because a deleted preference is
// missing, and a missing value is unequal to 4.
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
  // The wait takes 30 frames and the hold 60, so the remaining commands use none.
  EXPECT_EQ(engine.GetTime().FrameCount(), 90);  // 0.5 s + 1 s at 60 frames a second
  EXPECT_EQ(host.calls, (std::vector<std::string>{"press Tap", "release Tap", "shake", "offline"}));
  EXPECT_EQ(host.accel, (Vec3{0.5f, -0.8f, 0}));
}

// The first script gives no limit and succeeds once the clock reaches one second. The second gives
// up after half a second with code 1, as a failed expectation does, and its line number counts
// from the start of its own text.
TEST_F(ScriptRunnerTest, UntilAdvancesFramesAndFailsAfterItsLimit) {
  ASSERT_EQ(runner.RunText("until time.real >= 1\n"), 0) << runner.LastMessage();
  EXPECT_NEAR(engine.GetTime().RealTimeSinceStart(), 1.0, 0.02);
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

// All but the last row are errors in the script or its targets and give 2. The last is well formed
// but untrue, so it gives 1 and reports the value actually seen.
INSTANTIATE_TEST_SUITE_P(
    Table, ScriptErrorTest,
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

// The first line is valid, yet its preference is never stored: the whole text is checked before
// the first command runs.
TEST_F(ScriptRunnerTest, ABadLineStopsTheScriptBeforeAnythingRuns) {
  EXPECT_EQ(runner.RunText("pref a int 1\nbogus\n"), 2);
  EXPECT_FALSE(engine.Store().HasKey("a"));
}

TEST_F(ScriptRunnerTest, UnreadableFileIsAScriptError) {
  EXPECT_EQ(runner.RunFile("/nonexistent/script.txt"), 2);
}

// Objects are listed by path, and inactive ones are left out. An added section becomes a top-level
// key, so "gravity.1" reaches the second element of its array.
TEST_F(ScriptRunnerTest, DumpListsActiveObjectsAndAddedSections) {
  auto* menu = GameObject::Create("Menu");
  GameObject::Create("btnDone", menu);
  GameObject::Create("Hidden", menu)->SetActive(false);
  dump.AddSection("gravity", [] { return Json::array({0, -9.8}); });
  Json j = dump.Build();
  EXPECT_TRUE(Check(j, "objects", "contains", "Menu/btnDone").holds);
  EXPECT_FALSE(Check(j, "objects", "contains", "Hidden").holds);
  EXPECT_TRUE(Check(j, "gravity.1", "==", "-9.8").holds);
}

// An added verb's handler follows the host's convention: an empty string means success, and any
// other text ends the script with code 2. The counter is captured by reference, so it must outlive
// the runs.
TEST_F(ScriptRunnerTest, ExtraVerbsCanBeAdded) {
  int closes = 0;
  runner.AddVerb({"ad", 1, 1, "ad close"}, [&](const Command& c) -> std::string {
    if (c.args[0] != "close") return "ad takes close";
    ++closes;
    return "";
  });
  EXPECT_EQ(runner.RunText("ad close\n"), 0);
  EXPECT_EQ(closes, 1);
  EXPECT_EQ(runner.RunText("ad open\n"), 2);
}

}  // namespace
