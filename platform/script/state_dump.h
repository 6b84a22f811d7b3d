#pragma once
// The state dump: one JSON object describing the running game, for scripts'
// `dump` and `expect`. The engine's own sections are built in; every other
// service adds a section by name (ads, popups, gravity, events, ...).
#include <functional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace platform::script {

using Json = nlohmann::ordered_json;

class StateDump {
 public:
  using Section = std::function<Json()>;
  // Adds members to each entry of `objects`. The factory runs once per dump
  // (to gather what the fields need in one pass); what it returns fills
  // every entry.
  using ObjectFiller = std::function<void(const GameObject&, Json& entry)>;
  using ObjectFields = std::function<ObjectFiller()>;

  explicit StateDump(Engine& engine) : engine_(engine) {}
  // A later section of the same name replaces the earlier one.
  void AddSection(const std::string& name, Section section);
  void AddObjectFields(ObjectFields fields) { objectFields_.push_back(std::move(fields)); }
  Json Build() const;

 private:
  Json EngineSections() const;
  Engine& engine_;
  std::vector<std::pair<std::string, Section>> sections_;
  std::vector<ObjectFields> objectFields_;
};

}  // namespace platform::script
