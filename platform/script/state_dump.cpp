/*
 * Builds the JSON state that scripts test and dump. The engine's own sections come first, then the
 * added ones in the order they were registered. Everything is read anew on each Build, so a result
 * is a snapshot and does not follow later changes.
 */
#include "platform/script/state_dump.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"

namespace platform::script {
namespace {

void ListActive(const GameObject& o, const std::vector<StateDump::ObjectFiller>& fillers, Json& out) {
  // Returning here leaves out the whole subtree, not just this object. Parents are listed before
  // their children.
  if (!o.ActiveInHierarchy() || o.IsDestroyPending()) return;
  Json entry = Json::object();
  entry["path"] = o.Path();
  entry["layer"] = o.Layer();
  entry["tag"] = o.Tag();
  for (const auto& fill : fillers) fill(o, entry);
  out.push_back(std::move(entry));
  for (size_t i = 0; i < o.ChildCount(); ++i) ListActive(*o.Child(i), fillers, out);
}

}  // namespace

void StateDump::AddSection(const std::string& name, Section section) {
  // A name registered again replaces the old function and keeps its place in the order.
  for (auto& [n, s] : sections_) {
    if (n == name) {
      s = std::move(section);
      return;
    }
  }
  sections_.emplace_back(name, std::move(section));
}

Json StateDump::EngineSections() const {
  Json j = Json::object();
  j["scene"] = engine_.ActiveSceneName();
  j["timeScale"] = engine_.GetTime().TimeScale();
  j["time"] = {{"scaled", engine_.GetTime().TimeSinceStart()}, {"real", engine_.GetTime().RealTimeSinceStart()}};
  j["frame"] = engine_.GetTime().FrameCount();
  j["localTime"] = engine_.Clock().Now().ToIsoString();

  Json prefs = Json::object();
  // The visit keeps the stored type, so a number in the store is a number in the dump.
  for (const auto& e : engine_.Store().Entries()) std::visit([&](const auto& v) { prefs[e.key] = v; }, e.value);
  j["prefs"] = std::move(prefs);

  std::vector<ObjectFiller> fillers;
  // Each factory is called once per dump, and its filler then serves all objects of that dump.
  for (const auto& fields : objectFields_) fillers.push_back(fields());
  Json objects = Json::array();
  engine_.ForEachRoot([&](const GameObject& root) { ListActive(root, fillers, objects); });
  j["objects"] = std::move(objects);

  Json files = Json::array();
  for (const auto& f : engine_.Files().List()) files.push_back({{"name", f.name}, {"size", f.size}});
  j["files"] = std::move(files);
  return j;
}

Json StateDump::Build() const {
  Json j = EngineSections();
  // Assigned by name, so an added section called "objects" would replace the engine's.
  for (const auto& [name, section] : sections_) j[name] = section();
  return j;
}

}  // namespace platform::script
