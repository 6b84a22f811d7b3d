/*
 * Drives frames, scene switches and teardown. Work that would upset a running walk is put off:
 * starts, destroy requests and objects built in a construction scope wait in vectors that are
 * swapped out before being worked through, so callbacks can add to them meanwhile. These vectors
 * hold handles, so whatever died while waiting is skipped. Components are listed by raw pointer;
 * removal blanks the slot, and the gaps close at the end of a frame. Engines nest: each remembers
 * the one that was current before it and puts it back when destroyed.
 */
#include "platform/core/engine.h"

#include <cstdlib>
#include <filesystem>

#include "platform/core/component.h"
#include "platform/core/crash_point.h"
#include "platform/core/game_object.h"
#include "platform/core/lifecycle.h"
#include "platform/log/log.h"
#include "platform/store/memory_store.h"
#include "platform/store/sqlite_store.h"

namespace platform {
namespace {

Engine*& CurrentSlot() {
  static Engine* current = nullptr;
  return current;
}

std::string MakeTemporaryFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "fizzmug-XXXXXX").string();
  // mkdtemp creates the folder and writes its real name over the X's in pattern's own buffer, so
  // pattern becomes the result.
  if (!mkdtemp(pattern.data())) return (std::filesystem::temp_directory_path() / "fizzmug-data").string();
  return pattern;
}

}  // namespace

Engine::Engine(EngineConfig config) : previous_(CurrentSlot()) {
  // previous_ was read from the slot in the initialiser list, before this line overwrites it.
  CurrentSlot() = this;
  if (config.dataFolder.empty()) {
    temporaryFolder_ = MakeTemporaryFolder();
    config.dataFolder = temporaryFolder_;
  }
  // Comes before the log and the store, which both take their paths from it.
  files_ = std::make_unique<DataFolder>(config.dataFolder);
  if (!config.logFileName.empty()) {
    if (DataFolder::IsSafeName(config.logFileName)) {
      Log::SetFile(files_->FullPath(config.logFileName));
      ownsLogFile_ = true;
    } else {
      Log::Warn("engine: log file name '", config.logFileName, "' is not a plain file name; console only");
    }
  }
  if (config.storeFileName.empty()) {
    store_ = std::make_unique<MemoryStore>();
  } else if (DataFolder::IsSafeName(config.storeFileName)) {
    store_ = SqliteStore::Open(files_->FullPath(config.storeFileName));
  } else {
    Log::Warn("engine: store file name '", config.storeFileName,
              "' is not a plain file name; keeping settings in memory");
    store_ = std::make_unique<MemoryStore>();
  }
  clock_ = std::make_unique<ManualLocalClock>();
  activeScene_ = std::make_unique<Scene>("Untitled");
}

uint64_t Engine::NextSeed() {
  // Steps before returning, so the first seed is twice kSeedStep modulo 2^64. Unsigned wrap-around
  // is well defined.
  lastSeed_ += kSeedStep;
  return lastSeed_;
}

Engine::~Engine() {
  CurrentSlot() = this;  // teardown callbacks still see this engine
  // Teardown callbacks may make objects (a singleton's Instance() recreating
  // itself, say); go round until every scene is empty, within reason.
  for (int pass = 0; pass < 8; ++pass) {
    DestroyScene(*activeScene_);
    DestroyScene(persistentScene_);
    DestroyScene(prototypeScene_);
    ProcessDestroyQueue();
    if (activeScene_->Roots().empty() && persistentScene_.Roots().empty() && prototypeScene_.Roots().empty()) break;
  }
  // Systems outlive the scenes, so teardown callbacks can still find them through GetSystem.
  systems_.clear();
  // Files in the data folder are closed before a temporary folder goes.
  store_.reset();
  // An engine that set no log file leaves the setting alone, so a nested one does not cut off the
  // outer engine's log.
  if (ownsLogFile_) Log::SetFile("");
  files_.reset();
  if (!temporaryFolder_.empty()) {
    std::error_code ec;
    std::filesystem::remove_all(temporaryFolder_, ec);
  }
  CurrentSlot() = previous_;
}

Engine& Engine::Current() {
  Engine* e = CurrentSlot();
  if (!e) {
    Log::Error("engine: no engine is running");
    std::abort();
  }
  return *e;
}

Engine* Engine::CurrentOrNull() { return CurrentSlot(); }

void Engine::SetStore(std::unique_ptr<KeyValueStore> store) {
  // A null store is ignored, so Store() keeps something to dereference. A replacement destroys the
  // old store, and references taken from Store() earlier die with it.
  if (store) store_ = std::move(store);
}
void Engine::SetClock(std::unique_ptr<LocalClock> clock) {
  if (clock) clock_ = std::move(clock);
}

Engine::ConstructionScope::ConstructionScope(Engine& engine) : engine_(engine) { ++engine_.constructionDepth_; }

Engine::ConstructionScope::~ConstructionScope() {
  if (--engine_.constructionDepth_ > 0) return;
  // Wake whatever was built, in the order it was made (parents before children).
  std::vector<Handle<GameObject>> built;
  // The depth is already 0 here, so a change made by a woken callback syncs at once, while a new
  // scope opened there collects into a list of its own.
  built.swap(engine_.constructed_);
  for (auto& o : built)
    if (o) Lifecycle::SyncSubtree(*o);
}

void Engine::NoteConstructed(GameObject& o) {
  // Only the last entry is compared, which is enough for a run of components added to one object.
  // A, A, B, A is kept as A, B, A, and the second A is synced again.
  if (constructed_.empty() || constructed_.back().Get() != &o) constructed_.emplace_back(&o);
}

GameObject& Engine::PrototypeHolder() {
  if (prototypeScene_.Roots().empty()) {
    // Built by hand because Create would put it in the active scene. With both flags false from
    // the start, objects created under it begin inactive and get no Awake.
    std::unique_ptr<GameObject> holder(new GameObject("Prototypes"));
    holder->activeSelf_ = false;
    holder->activeInHierarchy_ = false;
    prototypeScene_.AddRoot(std::move(holder));
  }
  return *prototypeScene_.Roots().front();
}

void Engine::RegisterComponent(Component& c) {
  c.engineIndex_ = components_.size();
  components_.push_back(&c);
}

void Engine::UnregisterComponent(Component& c) {
  // An unregistered component has the largest size_t as its index and fails the range test. The
  // pointer test covers an index from another engine's list, since the current engine need not be
  // the one that registered c.
  if (c.engineIndex_ < components_.size() && components_[c.engineIndex_] == &c) {
    components_[c.engineIndex_] = nullptr;
    componentsHaveGaps_ = true;
  }
  c.engineIndex_ = static_cast<size_t>(-1);
}

void Engine::QueueStart(Component& c) {
  c.startQueued_ = true;
  startQueue_.emplace_back(&c);
}

void Engine::QueueDestroy(GameObject& o) {
  // Callbacks, routines and timed calls stop at once; OnDisable / OnDestroy
  // and the memory go at the end of the frame.
  std::vector<GameObject*> stack{&o};
  while (!stack.empty()) {
    GameObject* g = stack.back();
    stack.pop_back();
    g->destroyPending_ = true;
    for (auto& c : g->components_) Lifecycle::StopScheduled(*c);
    for (auto& child : g->children_) stack.push_back(child.get());
  }
  // Only the top object is queued, since it owns its subtree. The components' own flags stay as
  // they are; IsDestroyPending and IsActiveAndEnabled ask the owner.
  destroyObjects_.emplace_back(&o);
}

void Engine::QueueDestroy(Component& c) {
  c.destroyPending_ = true;
  Lifecycle::StopScheduled(c);
  destroyComponents_.emplace_back(&c);
}

template <class Fn>
void Engine::ForEachComponent(Fn&& fn) {
  // The count is fixed first, so components made by a callback wait for the next walk. An index
  // survives the vector growing, which an iterator would not, and the null test skips those
  // removed on the way.
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    if (c && c->started_ && c->IsActiveAndEnabled()) fn(*c);
  }
}

// By index over the count at the start: a hook may add a system (a service
// made on first use), which joins from the next walk on.
template <class Fn>
void Engine::ForEachSystem(Fn&& fn) {
  const size_t count = systems_.size();
  for (size_t i = 0; i < count; ++i) fn(*systems_[i]);
}

void Engine::RunStartPhase() {
  std::vector<Handle<Component>> queue;
  // A start queued from inside a Start lands in the emptied queue and runs in the next start
  // phase.
  queue.swap(startQueue_);
  for (auto& h : queue) {
    Component* c = h.Get();
    if (!c) continue;
    // Cleared even when Start is withheld, as the component has left the queue either way.
    c->startQueued_ = false;
    if (!c->started_ && c->IsActiveAndEnabled()) {
      // Set before the call, so IsStarted() is already true inside Start.
      c->started_ = true;
      c->Start();
    }
  }
}

void Engine::ProcessDestroyQueue() {
  // OnDestroy may destroy more; keep going until the queues are empty.
  while (!destroyObjects_.empty() || !destroyComponents_.empty()) {
    std::vector<Handle<GameObject>> objects;
    objects.swap(destroyObjects_);
    for (auto& o : objects)
      if (o) Lifecycle::DestroyNow(*o);
    std::vector<Handle<Component>> components;
    components.swap(destroyComponents_);
    for (auto& c : components)
      if (c) Lifecycle::DestroyComponentNow(*c);
  }
}

// Relies on DestroyNow taking the root out of the list, or the loop would not end. Roots that
// teardown callbacks add to this scene are caught by the same loop.
void Engine::DestroyScene(Scene& scene) {
  while (!scene.Roots().empty()) Lifecycle::DestroyNow(*scene.Roots().back());
}

void Engine::SwitchScene(const std::string& name) {
  auto it = sceneManager_.builders_.find(name);
  if (it == sceneManager_.builders_.end()) return;
  ForEachSystem([](System& s) { s.SceneUnloading(); });
  DestroyScene(*activeScene_);
  // Also drains requests made earlier on persistent objects, so they do not wait for the end of
  // the frame.
  ProcessDestroyQueue();
  CrashPoint("scene.build");
  activeScene_ = std::make_unique<Scene>(name);
  Log::Info("scene: ", name);
  {
    ConstructionScope scope(*this);
    SceneBuilder builder = it->second;  // a builder may register scenes
    builder(*activeScene_);
  }
  // Runs after the scope has closed, so the new objects have been woken before systems hear of the
  // scene.
  ForEachSystem([&](System& s) { s.SceneLoaded(name); });
}

bool Engine::LoadSceneNow(const std::string& name) {
  if (!sceneManager_.Has(name)) {
    Log::Error("scenes: no scene named '", name, "' is registered");
    return false;
  }
  // Drops an earlier deferred request, which would otherwise replace this scene on the next frame.
  sceneManager_.pending_.clear();
  SwitchScene(name);
  return true;
}

void Engine::Frame(double realDelta) {
  const double realBefore = time_.RealTimeSinceStart();
  const int fixedSteps = time_.BeginFrame(realDelta);
  tweens_.BeginFrame();
  clock_->Advance(time_.RealTimeSinceStart() - realBefore);  // in double: no float drift over hours
  files_->Pump();
  ForEachSystem([](System& s) { s.FrameBegin(); });

  if (!sceneManager_.pending_.empty()) {
    std::string next;
    // Emptied before the switch, so a request made while the new scene is built is kept for the
    // next frame.
    next.swap(sceneManager_.pending_);
    SwitchScene(next);
  }

  RunStartPhase();
  time_.inFixedStep_ = true;
  for (int i = 0; i < fixedSteps; ++i) {
    ForEachComponent([](Component& c) { c.FixedUpdate(); });
    ForEachSystem([&](System& s) { s.FixedStep(time_.FixedDeltaTime()); });
  }
  time_.inFixedStep_ = false;
  ForEachComponent([](Component& c) { c.Update(); });
  invokes_.Tick();
  routines_.Tick();
  tweens_.Tick(time_.DeltaTime(), time_.UnscaledDeltaTime());
  ForEachComponent([](Component& c) { c.LateUpdate(); });
  ForEachSystem([](System& s) { s.FrameEnd(); });
  ProcessDestroyQueue();

  if (componentsHaveGaps_) {
    std::erase(components_, nullptr);
    // Indexes must follow the erase: in [A, null, C], C moves from 2 to 1, and with a stale 2
    // UnregisterComponent would miss its slot and leave a dangling pointer.
    for (size_t i = 0; i < components_.size(); ++i) components_[i]->engineIndex_ = i;
    componentsHaveGaps_ = false;
  }
}

void Engine::RunFrames(int count) {
  const double step = 1.0 / time_.TargetFrameRate();
  for (int i = 0; i < count && !quitRequested_; ++i) Frame(step);
}

void Engine::RunSeconds(double seconds) {
  const double step = 1.0 / time_.TargetFrameRate();
  // Rounds to the nearest frame, with at least one: at 60 frames a second, 0.5 s gives 30 frames,
  // and 0.001 s gives 0, raised to 1.
  const int frames = static_cast<int>(seconds / step + 0.5);
  RunFrames(frames > 0 ? frames : 1);
}

void Engine::SetApplicationPaused(bool paused) {
  if (paused_ == paused) return;
  paused_ = paused;
  const size_t count = components_.size();
  for (size_t i = 0; i < count; ++i) {
    Component* c = components_[i];
    // Asks for awoken_, not started_, so a component still waiting for its Start is told too.
    if (c && c->awoken_ && c->IsActiveAndEnabled()) c->OnApplicationPause(paused);
  }
}

}  // namespace platform
