/*
 * Pins down how the dispatcher registers, removes and calls handlers, and how its single instance
 * comes and goes. Test components write each call into a shared journal, so most tests compare one
 * list that shows order, payload and number of calls together. Handlers are matched by owner and
 * operation, which lets a test remove one with a separately built equal handler. Asking for the
 * instance creates it when absent, so absence can be checked only with HasInstance.
 */
#include "core/event_dispatcher.h"

#include <gtest/gtest.h>

#include <functional>
#include <stdexcept>
#include <string>
#include <vector>

#include "core/event_dispatcher_extension.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace {

using platform::GameObject;

// Writes "<label>:<payload>" for every call into a shared journal.
class Listener : public platform::Component {
 public:
  // The journal is held by reference and must outlive the listener.
  Listener(std::vector<std::string>& journal, std::string label) : journal_(journal), label_(std::move(label)) {}
  void OnEvent(const EventParam& p) {
    // Stays "none" when the event carries neither an int nor a bool, as with a post without
    // payload.
    std::string payload = "none";
    if (p.IsInt()) payload = std::to_string(p.AsInt());
    if (p.IsBool()) payload = p.AsBool() ? "true" : "false";
    journal_.push_back(label_ + ":" + payload);
    // The hook runs after the entry is written, so a call shows in the journal even if the hook
    // throws or removes its own handler.
    if (onCall) onCall();
  }
  // Does not run onCall, so a listener registered with both methods triggers its hook only through
  // OnEvent.
  void OnPing() { journal_.push_back(label_); }
  std::function<void()> onCall;

 private:
  std::vector<std::string>& journal_;
  std::string label_;
};

// Registers on enable and removes on disable, the way every client does.
class TabButton : public platform::Component {
 public:
  void OnEnable() override {
    EventDispatcherExtension::RegisterListener(*this, EventID::OnChooseButton, &TabButton::OnChoose);
  }
  void OnDisable() override {
    EventDispatcherExtension::RemoveListener(*this, EventID::OnChooseButton, &TabButton::OnChoose);
  }
  // Reads the payload as an int without testing it, so posts that reach this component need an
  // int.
  void OnChoose(const EventParam& p) { shown.push_back(p.AsInt()); }
  std::vector<int> shown;
};

class EventDispatcherTest : public ::testing::Test {
 protected:
  Listener* MakeListener(const std::string& label) {
    return GameObject::Create(label)->AddComponent<Listener>(journal, label);
  }
  EventDispatcher& Bus() { return EventDispatcher::Instance(); }

  std::vector<std::string> journal;  // outlives the engine, whose teardown may still call handlers
  platform::Engine engine;
};

TEST_F(EventDispatcherTest, PostWithoutListenersDoesNothingAndMakesNoKey) {
  Bus().PostEvent(EventID::WaterStep);
  EXPECT_FALSE(Bus().HasListenerKey(EventID::WaterStep));
  // Removing from an id that was never registered must not create a key for it. The handler has no
  // body, as it is used only for comparison.
  Bus().RemoveListener(EventID::WaterStep, EventHandler::Keyed(nullptr, "never", nullptr));
  EXPECT_FALSE(Bus().HasListenerKey(EventID::WaterStep));
}

TEST_F(EventDispatcherTest, HandlersRunInRegistrationOrderWithThePayload) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  // b is registered before a although a was created first, so the journal can tell registration
  // order from creation order.
  Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(b, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnWaterPress, EventHandler::Of(a, &Listener::OnEvent));
  // Of accepts methods with and without the event parameter; OnPing simply does not receive the
  // payload.
  Bus().RegisterListener(EventID::ReturnHome, EventHandler::Of(a, &Listener::OnPing));
  Bus().PostEvent(EventID::OnChooseButton, 3);
  Bus().PostEvent(EventID::OnWaterPress, true);
  Bus().PostEvent(EventID::ReturnHome);
  EXPECT_EQ(journal, (std::vector<std::string>{"b:3", "a:3", "a:true", "a"}));
}

TEST_F(EventDispatcherTest, SameHandlerTwiceRunsTwiceAndOneRemovalLeavesOne) {
  Listener* a = MakeListener("a");
  Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(a, &Listener::OnEvent));
  Bus().PostEvent(EventID::OnChooseButton, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:1"}));
  journal.clear();
  // The handler passed here is a new object. It matches because owner and method are equal, and it
  // takes away one of the two registrations.
  Bus().RemoveListener(EventID::OnChooseButton, EventHandler::Of(a, &Listener::OnEvent));
  Bus().PostEvent(EventID::OnChooseButton, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:2"}));
}

TEST_F(EventDispatcherTest, RemovalTakesTheLastEqualRegistrationOnly) {
  Listener* owner = MakeListener("owner");
  Listener* b = MakeListener("b");
  // Same identity (owner, "k"), different bodies, so the journal shows which one went.
  auto first = EventHandler::Keyed(owner, "k", [this](const EventParam&) { journal.push_back("first"); });
  auto last = EventHandler::Keyed(owner, "k", [this](const EventParam&) { journal.push_back("last"); });
  Bus().RegisterListener(EventID::OnShowGDPR, first);
  Bus().RegisterListener(EventID::OnShowGDPR, EventHandler::Of(b, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnShowGDPR, last);
  // The missing body does not matter: owner and key alone decide the match. Of the two matches the
  // later registration goes, which is why "first" is still heard.
  Bus().RemoveListener(EventID::OnShowGDPR, EventHandler::Keyed(owner, "k", nullptr));
  Bus().PostEvent(EventID::OnShowGDPR, false);
  EXPECT_EQ(journal, (std::vector<std::string>{"first", "b:false"}));
  // An unequal handler (other owner, other operation) removes nothing.
  Bus().RemoveListener(EventID::OnShowGDPR, EventHandler::Of(owner, &Listener::OnEvent));
  Bus().RemoveListener(EventID::OnShowGDPR, EventHandler::Of(b, &Listener::OnPing));
  // The two left are first and the handler of b. Both failed removals shared only the owner with a
  // registered handler, which is not enough.
  EXPECT_EQ(Bus().ListenerCount(EventID::OnShowGDPR), 2u);
}

TEST_F(EventDispatcherTest, EmptiedKeyStaysUntilTheNextPostDeletesIt) {
  Listener* a = MakeListener("a");
  Bus().RegisterListener(EventID::WaterStep, EventHandler::Of(a, &Listener::OnPing));
  Bus().RemoveListener(EventID::WaterStep, EventHandler::Of(a, &Listener::OnPing));
  // A key can exist with a count of 0, so HasListenerKey does not tell whether anybody is
  // listening.
  EXPECT_TRUE(Bus().HasListenerKey(EventID::WaterStep));
  EXPECT_EQ(Bus().ListenerCount(EventID::WaterStep), 0u);
  Bus().PostEvent(EventID::WaterStep);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Bus().HasListenerKey(EventID::WaterStep));
  // The id works again as if it were new.
  Bus().RegisterListener(EventID::WaterStep, EventHandler::Of(a, &Listener::OnPing));
  Bus().PostEvent(EventID::WaterStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, HandlerRemovingItselfIsCalledOnceForThatPostOnly) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  a->onCall = [&] { Bus().RemoveListener(EventID::OnChooseButtonTutorial, EventHandler::Of(a, &Listener::OnEvent)); };
  Bus().RegisterListener(EventID::OnChooseButtonTutorial, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnChooseButtonTutorial, EventHandler::Of(b, &Listener::OnEvent));
  // a leaves the list while the post is running. b must still get its turn in the same post, and
  // the second post finds b alone.
  Bus().PostEvent(EventID::OnChooseButtonTutorial, 1);
  Bus().PostEvent(EventID::OnChooseButtonTutorial, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "b:1", "b:2"}));
}

TEST_F(EventDispatcherTest, HandlerAddedDuringAPostRunsFromTheNextPost) {
  Listener* a = MakeListener("a");
  Listener* late = MakeListener("late");
  bool added = false;
  a->onCall = [&] {
    // a is called again by the second post; without this flag it would register late a second
    // time.
    if (added) return;
    added = true;
    Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(late, &Listener::OnEvent));
  };
  Bus().RegisterListener(EventID::OnChooseButton, EventHandler::Of(a, &Listener::OnEvent));
  // The running post works on the handlers present when it began, so late is not heard although it
  // is registered before the post ends.
  Bus().PostEvent(EventID::OnChooseButton, 1);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1"}));
  Bus().PostEvent(EventID::OnChooseButton, 2);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:1", "a:2", "late:2"}));
}

TEST_F(EventDispatcherTest, ClearingOrDestroyingTheBusDuringAPostFinishesThatPost) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  // The hook fires in the second of the three handlers, after OnPing has run. b is still called,
  // which shows that the running post does not depend on the stored list.
  a->onCall = [&] { Bus().ClearAllListener(); };
  Bus().RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(a, &Listener::OnPing));
  Bus().RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(b, &Listener::OnPing));
  Bus().PostEvent(EventID::OnShowHomeScene);
  EXPECT_EQ(journal, (std::vector<std::string>{"a", "a:none", "b"}));
  EXPECT_FALSE(Bus().HasListenerKey(EventID::OnShowHomeScene));

  journal.clear();
  // The dispatcher is destroyed inside its own PostEvent, so after a handler returns that method
  // must not touch the dispatcher's members.
  a->onCall = [&] { GameObject::DestroyImmediate(Bus().Owner()); };
  Bus().RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnShowHomeScene, EventHandler::Of(b, &Listener::OnPing));
  Bus().PostEvent(EventID::OnShowHomeScene);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:none", "b"}));
  // Bus() would create a new dispatcher here and hide the result, so the check goes through
  // HasInstance.
  EXPECT_FALSE(EventDispatcher::HasInstance());
}

TEST_F(EventDispatcherTest, FailingHandlerReachesThePosterAndStopsThatPost) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  a->onCall = [] { throw std::runtime_error("handler failed"); };
  Bus().RegisterListener(EventID::OnLoadSuccessAOA, EventHandler::Of(a, &Listener::OnEvent));
  Bus().RegisterListener(EventID::OnLoadSuccessAOA, EventHandler::Of(b, &Listener::OnEvent));
  // The exception passes through PostEvent to the caller, and b, next in line, is not reached.
  EXPECT_THROW(Bus().PostEvent(EventID::OnLoadSuccessAOA, true), std::runtime_error);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:true"}));
  // A failure does not unregister anything: both handlers would be called again by the next post.
  EXPECT_EQ(Bus().ListenerCount(EventID::OnLoadSuccessAOA), 2u);
}

TEST_F(EventDispatcherTest, HandlerOfADestroyedComponentIsNotCalled) {
  Listener* a = MakeListener("a");
  Listener* b = MakeListener("b");
  Bus().RegisterListener(EventID::ReturnHome, EventHandler::Of(a, &Listener::OnPing));
  Bus().RegisterListener(EventID::ReturnHome, EventHandler::Of(b, &Listener::OnPing));
  // a never removes its handler. The dispatcher has to notice that the owner is gone, or it would
  // call into a destroyed component.
  GameObject::Destroy(a->Owner());
  engine.RunFrames(1);
  Bus().PostEvent(EventID::ReturnHome);
  EXPECT_EQ(journal, (std::vector<std::string>{"b"}));
}

TEST_F(EventDispatcherTest, InstanceMakesOneSurvivingObjectAndHasInstanceNeverDoes) {
  EXPECT_FALSE(EventDispatcher::HasInstance());
  // Looking for the object as well shows that the question itself did not create one.
  EXPECT_EQ(GameObject::Find("Singleton - EventDispatcher"), nullptr);
  EventDispatcher& bus = EventDispatcher::Instance();
  EXPECT_TRUE(EventDispatcher::HasInstance());
  EXPECT_EQ(&EventDispatcher::Instance(), &bus);
  ASSERT_NE(bus.Owner(), nullptr);
  EXPECT_EQ(bus.Owner()->Name(), "Singleton - EventDispatcher");
  EXPECT_TRUE(bus.Owner()->SurvivesSceneLoads());
}

TEST_F(EventDispatcherTest, EveryShortcutMakesTheDispatcherWhenThereIsNone) {
  const std::vector<std::pair<const char*, std::function<void(const platform::Component&)>>> shortcuts = {
      {"RegisterListener",
       [](const platform::Component& c) {
         EventDispatcherExtension::RegisterListener(c, EventID::WaterStep, EventHandler::Keyed(&c, "k", nullptr));
       }},
      {"RemoveListener",
       [](const platform::Component& c) {
         EventDispatcherExtension::RemoveListener(c, EventID::WaterStep, EventHandler::Keyed(&c, "k", nullptr));
       }},
      {"PostEvent", [](const platform::Component& c) { EventDispatcherExtension::PostEvent(c, EventID::WaterStep); }},
      {"PostEvent with payload",
       [](const platform::Component& c) { EventDispatcherExtension::PostEvent(c, EventID::OnChooseButton, 4); }},
  };
  for (const auto& [name, call] : shortcuts) {
    SCOPED_TRACE(name);
    // A new engine per shortcut gives each a start without a dispatcher. Reusing one engine would
    // let the first shortcut create it for all the others.
    platform::Engine fresh;  // no dispatcher yet
    // The caller is created after the new engine and so belongs to it; the roots are counted in
    // that same engine.
    Listener* caller = MakeListener("caller");
    call(*caller);
    int made = 0;
    fresh.ForEachRoot([&](const GameObject& root) { made += root.Name() == "Singleton - EventDispatcher"; });
    EXPECT_EQ(made, 1);
    EXPECT_TRUE(EventDispatcher::HasInstance());
  }
}

TEST_F(EventDispatcherTest, ShortcutsForwardToTheInstance) {
  Listener* a = MakeListener("a");
  // The shortcut takes the method alone and uses the component passed first as the owner. That is
  // why a handler built with Of(a, ...) can remove it below.
  EventDispatcherExtension::RegisterListener(*a, EventID::OnWaterPress, &Listener::OnEvent);
  EventDispatcherExtension::PostEvent(*a, EventID::OnWaterPress, false);
  EventDispatcherExtension::PostEvent(*a, EventID::OnWaterPress);
  // Removing with a separately built handler of the same (owner, operation).
  EventDispatcherExtension::RemoveListener(*a, EventID::OnWaterPress, EventHandler::Of(a, &Listener::OnEvent));
  EventDispatcherExtension::PostEvent(*a, EventID::OnWaterPress, true);
  EXPECT_EQ(journal, (std::vector<std::string>{"a:false", "a:none"}));
}

TEST_F(EventDispatcherTest, ComponentListensOnlyWhileActive) {
  auto* tab = GameObject::Create("Tab")->AddComponent<TabButton>();
  // The component registered while being added, so this post already reaches it without a frame
  // having run.
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButton, 2);
  tab->Owner()->SetActive(false);
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButton, 3);
  tab->Owner()->SetActive(true);
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButton, 4);
  EXPECT_EQ(tab->shown, (std::vector<int>{2, 4}));
  // Disabling removed the first registration. Had it stayed, enabling again would leave two and
  // each choice would be handled twice.
  EXPECT_EQ(EventDispatcher::Instance().ListenerCount(EventID::OnChooseButton), 1u);
}

TEST_F(EventDispatcherTest, SceneWithItsOwnDispatcherKeepsTheExistingOne) {
  engine.Scenes().Register("GamePlay", [](platform::Scene&) {
    auto* root = GameObject::Create("SceneBus");
    GameObject::Create("Child", root);
    root->AddComponent<EventDispatcher>();
  });
  Listener* a = MakeListener("a");
  // The listener has to survive the load. Otherwise its handler would be dropped with it and the
  // journal would be empty even with the right dispatcher kept.
  a->Owner()->DontDestroyOnLoad();
  EventDispatcher& existing = Bus();
  existing.RegisterListener(EventID::WaterStep, EventHandler::Of(a, &Listener::OnPing));
  // The handle can be tested after the load, whereas the plain reference would dangle if the old
  // dispatcher had been destroyed.
  platform::Handle<EventDispatcher> kept(&existing);

  ASSERT_TRUE(engine.LoadSceneNow("GamePlay"));
  // The scene's own dispatcher gives way by destroying its whole object, and this frame lets that
  // happen before the lookup.
  engine.RunFrames(1);
  EXPECT_EQ(GameObject::Find("SceneBus"), nullptr);
  ASSERT_TRUE(kept);
  EXPECT_EQ(&EventDispatcher::Instance(), kept.Get());
  Bus().PostEvent(EventID::WaterStep);
  EXPECT_EQ(journal, (std::vector<std::string>{"a"}));
}

TEST_F(EventDispatcherTest, DispatcherInTheFirstSceneRegistersItself) {
  engine.Scenes().Register("Home_halo",
                           [](platform::Scene&) { GameObject::Create("Bus")->AddComponent<EventDispatcher>(); });
  ASSERT_TRUE(engine.LoadSceneNow("Home_halo"));
  ASSERT_TRUE(EventDispatcher::HasInstance());
  // The name shows that the scene's object was adopted: one made on demand would be called
  // "Singleton - EventDispatcher".
  EXPECT_EQ(EventDispatcher::Instance().Owner()->Name(), "Bus");
  EXPECT_TRUE(EventDispatcher::Instance().Owner()->SurvivesSceneLoads());
}

TEST_F(EventDispatcherTest, DestroyedDispatcherIsReplacedByAFreshOneWithoutHandlers) {
  Listener* a = MakeListener("a");
  Bus().RegisterListener(EventID::WaterStep, EventHandler::Of(a, &Listener::OnPing));
  GameObject::Destroy(Bus().Owner());
  engine.RunFrames(1);
  EXPECT_FALSE(EventDispatcher::HasInstance());
  // This call creates the replacement, so the post goes to an empty dispatcher and the handler of
  // a is lost, although a itself is still alive.
  Bus().PostEvent(EventID::WaterStep);
  EXPECT_TRUE(journal.empty());
  EXPECT_FALSE(Bus().HasListenerKey(EventID::WaterStep));
}

TEST_F(EventDispatcherTest, EngineTeardownAfterTheDispatcherWentIsClean) {
  // The tab's object survives scene loads and comes before the dispatcher's,
  // so the teardown destroys the dispatcher first; the tab's removal on
  // disable then meets no dispatcher at all.
  auto* object = GameObject::Create("PersistentTab");
  object->DontDestroyOnLoad();
  object->AddComponent<TabButton>();
  // Enabling the tab registered it and so created the dispatcher, which makes it the second of the
  // two roots counted below.
  EXPECT_TRUE(EventDispatcher::HasInstance());
  int roots = 0;
  engine.ForEachRoot([&](const GameObject&) { ++roots; });
  EXPECT_EQ(roots, 2);
}

TEST_F(EventDispatcherTest, DispatcherOfAnEndedEngineReadsAsAbsent) {
  {
    // The inner engine ends with this block while the fixture's engine lives on. The instance made
    // inside must not be reported afterwards, as its object went with its engine.
    platform::Engine earlier;
    EventDispatcher::Instance();
    EXPECT_TRUE(EventDispatcher::HasInstance());
  }
  EXPECT_FALSE(EventDispatcher::HasInstance());
}

}  // namespace
