#pragma once
// The engine: owns the scenes, the frame loop and every platform service.
//
// One Engine is current at a time (Engine::Current()); components reach the
// services through it. Tests make a fresh Engine per test; everything it owns
// dies with it, and handles into it read as empty afterwards.
//
// One frame (Frame()):
//   1. clocks advance; systems' FrameBegin (input, file reads, SDK reports)
//   2. a scene switch asked for earlier happens now (systems' SceneUnloading,
//      old scene destroyed, builder, new objects woken, systems' SceneLoaded)
//   3. start phase: Start of every component enabled since the last frame
//   4. fixed steps: FixedUpdate of components, then systems' FixedStep
//      (inside them Time::DeltaTime() is the fixed step)
//   5. Update of components
//   6. timed calls, then routines
//   7. tweens
//   8. LateUpdate of components
//   9. systems' FrameEnd (layout, drawing when asked)
//  10. deferred destruction
// docs/LIFECYCLE.md spells out the order of the component callbacks.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "platform/core/invoke_scheduler.h"
#include "platform/core/local_clock.h"
#include "platform/core/resources.h"
#include "platform/core/routine_scheduler.h"
#include "platform/core/scene.h"
#include "platform/core/scene_manager.h"
#include "platform/core/system.h"
#include "platform/core/time.h"
#include "platform/files/data_folder.h"
#include "platform/store/key_value_store.h"
#include "platform/tween/tween_manager.h"

namespace platform {

class Component;
class GameObject;

struct EngineConfig {
  // Empty: a fresh temporary folder that is removed with the engine (tests).
  std::string dataFolder;
  // A plain file name in the data folder that receives every log line as
  // well (the game sets one); empty: console only.
  std::string logFileName = {};
  // A plain file name in the data folder for the persisted key-value store
  // (SQLite; the game sets one); empty: a store in memory (tests).
  std::string storeFileName = {};
};

class Engine {
 public:
  explicit Engine(EngineConfig config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Current();
  static Engine* CurrentOrNull();

  Time& GetTime() { return time_; }
  SceneManager& Scenes() { return sceneManager_; }
  Resources& GetResources() { return resources_; }
  RoutineScheduler& Routines() { return routines_; }
  InvokeScheduler& Invokes() { return invokes_; }
  TweenManager& Tweens() { return tweens_; }
  DataFolder& Files() { return *files_; }

  KeyValueStore& Store() { return *store_; }
  void SetStore(std::unique_ptr<KeyValueStore> store);
  LocalClock& Clock() { return *clock_; }
  void SetClock(std::unique_ptr<LocalClock> clock);

  template <class T>
  T* AddSystem(std::unique_ptr<T> system) {
    T* raw = system.get();
    systems_.push_back(std::move(system));
    return raw;
  }
  template <class T>
  T* GetSystem() const {
    for (auto& s : systems_)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  // One frame with the given real time since the last one.
  void Frame(double realDelta);
  // Frames at the target frame rate on the virtual clock.
  void RunFrames(int count);
  void RunSeconds(double seconds);

  // The app goes to the background (true) and back (false).
  void SetApplicationPaused(bool paused);
  bool ApplicationPaused() const { return paused_; }
  void Quit() { quitRequested_ = true; }
  bool QuitRequested() const { return quitRequested_; }

  Scene& ActiveScene() { return *activeScene_; }
  const std::string& ActiveSceneName() const { return activeScene_->Name(); }
  // Objects that survive scene loads.
  Scene& PersistentScene() { return persistentScene_; }
  // Loads a registered scene now (start-up, tests); LoadSceneAsync is the in-game way.
  bool LoadSceneNow(const std::string& name);
  // Calls fn for every loaded root: persistent objects first, then the active scene.
  template <class Fn>
  void ForEachRoot(Fn&& fn) const {
    for (auto& r : persistentScene_.Roots()) fn(*r);
    for (auto& r : activeScene_->Roots()) fn(*r);
  }

  // While a construction scope is open, new objects get no callbacks; when
  // the outermost scope closes, every object made inside it is woken in
  // creation order. Templates and scene builders run inside one.
  class ConstructionScope {
   public:
    explicit ConstructionScope(Engine& engine);
    ~ConstructionScope();
    ConstructionScope(const ConstructionScope&) = delete;
    ConstructionScope& operator=(const ConstructionScope&) = delete;

   private:
    Engine& engine_;
  };
  bool Constructing() const { return constructionDepth_ > 0; }

  // Hidden holder of template prototypes; inactive, never part of any scene.
  GameObject& PrototypeHolder();

  // A new seed for each thing that needs a random stream of its own and was
  // given none (a particle system without a seed). The sequence belongs to
  // the run: every engine hands out the same seeds in the same order, so a
  // second run in one process looks like the first.
  uint64_t NextSeed();

 private:
  friend class GameObject;
  friend class Component;
  friend class Lifecycle;

  void RegisterComponent(Component& c);
  void UnregisterComponent(Component& c);
  void QueueStart(Component& c);
  void QueueDestroy(GameObject& o);
  void QueueDestroy(Component& c);
  void NoteConstructed(GameObject& o);
  void RunStartPhase();
  void ProcessDestroyQueue();
  void SwitchScene(const std::string& name);
  void DestroyScene(Scene& scene);
  template <class Fn>
  void ForEachComponent(Fn&& fn);
  template <class Fn>
  void ForEachSystem(Fn&& fn);

  Time time_;
  SceneManager sceneManager_;
  Resources resources_;
  RoutineScheduler routines_{time_};
  InvokeScheduler invokes_{time_};
  TweenManager tweens_;
  std::string temporaryFolder_;
  std::unique_ptr<DataFolder> files_;
  std::unique_ptr<KeyValueStore> store_;
  std::unique_ptr<LocalClock> clock_;
  std::vector<std::unique_ptr<System>> systems_;

  Scene persistentScene_{"DontDestroyOnLoad"};
  std::unique_ptr<Scene> activeScene_;
  Scene prototypeScene_{"Prototypes"};

  std::vector<Component*> components_;  // creation order; nullptr gaps are compacted at frame end
  bool componentsHaveGaps_ = false;
  std::vector<Handle<Component>> startQueue_;
  std::vector<Handle<GameObject>> destroyObjects_;
  std::vector<Handle<Component>> destroyComponents_;
  std::vector<Handle<GameObject>> constructed_;
  int constructionDepth_ = 0;
  bool paused_ = false;
  bool quitRequested_ = false;
  bool ownsLogFile_ = false;
  uint64_t lastSeed_ = kFirstSeed;
  Engine* previous_ = nullptr;

  static constexpr uint64_t kSeedStep = 0x9E3779B97F4A7C15ull;  // odd: the sequence never repeats early
  static constexpr uint64_t kFirstSeed = kSeedStep;
};

}  // namespace platform
