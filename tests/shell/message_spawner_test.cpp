// Floating messages and their one-second gate.
#include "shell/message_spawner.h"

#include <gtest/gtest.h>

#include "content/shell/services_content.h"
#include "gameplay/game_play.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/label.h"
#include "shell/message_editor.h"
#include "tests/support/log_capture.h"

namespace {

using platform::GameObject;

class Messages : public ::testing::Test {
 protected:
  Messages() {
    // The clock starts on a whole second, so `firstAt` in the gate cases is also the fraction of
    // the second at which the first message comes.
    auto clock = std::make_unique<platform::ManualLocalClock>(platform::LocalDateTime{2026, 5, 1, 12, 0, 0});
    engine.SetClock(std::move(clock));
    content::RegisterServicesContent(engine);
    spawner = content::AddMessageSpawner(GameObject::Create("Canvas"), {0, 300});
  }
  // Messages on screen, by text.
  std::vector<std::string> Shown() const {
    std::vector<std::string> texts;
    // A destroyed message can still be found among the children until its removal is carried out,
    // so those already marked are left out.
    for (MessageEditor* m : spawner->Owner()->GetComponentsInChildren<MessageEditor>())
      if (!m->Owner()->IsDestroyPending()) texts.push_back(m->_textMess->Text());
    return texts;
  }

  platform::Engine engine;
  MessageSpawner* spawner = nullptr;
};

struct GateCase {
  const char* name;
  double firstAt;  // seconds into the run
  double apart;
  size_t shown;
};

class Gate : public Messages, public ::testing::WithParamInterface<GateCase> {};

TEST_P(Gate, OneMessageASecond) {
  engine.RunSeconds(GetParam().firstAt);
  spawner->SpawnMessage("UNLOCK AFTER 3H7M");
  engine.RunSeconds(GetParam().apart);
  spawner->SpawnMessage("Ads not ready yet!");
  // The first message is still up at this point, as it outlasts the longest gap of 1.02 seconds. A
  // size of 2 therefore means that the second one was let through.
  EXPECT_EQ(Shown().size(), GetParam().shown);
}

// The second case runs from 0.7 to 1.2 and so crosses a full second after only half of one. A gate
// comparing whole seconds would let it through; elapsed time must decide.
INSTANTIATE_TEST_SUITE_P(Timing, Gate,
                         ::testing::Values(GateCase{"HalfASecondApart", 0.1, 0.5, 1},
                                           GateCase{"HalfASecondAcrossASecondBoundary", 0.7, 0.5, 1},
                                           GateCase{"JustUnderASecond", 0.2, 0.95, 1},
                                           GateCase{"ASecondApart", 0.2, 1.02, 2}),
                         [](const auto& testInfo) { return std::string(testInfo.param.name); });

TEST_F(Messages, TheGateIsSharedByEverySpawner) {
  MessageSpawner* other = content::AddMessageSpawner(GameObject::Create("Other"), {0, 0});
  EXPECT_EQ(MessageSpawner::Instance(), spawner) << "the first stays registered";
  spawner->SpawnMessage("one");
  engine.RunSeconds(0.3);
  // This spawner has shown nothing itself, yet it is refused 0.3 seconds after the other one's
  // message. The check accepts either no message at all or one already marked for destruction.
  other->SpawnMessage("two");
  EXPECT_TRUE(other->Owner()->GetComponentsInChildren<MessageEditor>().empty() ||
              other->Owner()->GetComponentsInChildren<MessageEditor>()[0]->Owner()->IsDestroyPending());
}

TEST_F(Messages, AMessageShowsItsTextAndGoesWhenItsAnimationEnds) {
  spawner->SpawnMessage("UNLOCK AFTER 2M");
  EXPECT_EQ(Shown(), (std::vector<std::string>{"UNLOCK AFTER 2M"}));
  // The time of the last message is kept in GamePlay, not in the spawner, which is how several
  // spawners can share one gate.
  EXPECT_EQ(Scrips::V2::GamePlay::Instance().LastMessageDisplayTime, engine.Clock().Now());
  engine.RunSeconds(1.0);
  EXPECT_EQ(Shown().size(), 1u);
  engine.RunSeconds(1.0);
  EXPECT_TRUE(Shown().empty());
  EXPECT_EQ(spawner->Owner()->ChildCount(), 0u);
}

TEST_F(Messages, AHiddenMessageDestroysItself) {
  spawner->SpawnMessage("bye");
  // Hiding the parent hides the message with it. The frame lets the destruction take effect, and
  // switching the parent back on shows that the message does not return.
  spawner->Owner()->SetActive(false);
  engine.RunFrames(1);
  spawner->Owner()->SetActive(true);
  EXPECT_EQ(spawner->Owner()->ChildCount(), 0u);
}

TEST_F(Messages, WithoutATemplateTheSpawnerSaysSo) {
  // With the template list empty, the spawner has to log an error and create nothing, not crash.
  spawner->_messageEditor.clear();
  platform::testkit::LogCapture log;
  spawner->SpawnMessage("lost");
  EXPECT_TRUE(log.Has("_message Prefabs null", platform::LogLevel::Error));
  EXPECT_EQ(spawner->Owner()->ChildCount(), 0u);
}

}  // namespace
