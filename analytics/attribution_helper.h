#pragma once
// The app's events for the attribution service. Two ways in:
// - LogEvent(name, parameters): any name (the shared name rule: 32
//   characters at most, lower case), string parameters in the given order;
//   it needs no helper.
// - Log(id): one of the seven named events, counted per installation; the
//   count is persisted at once and sent as the event's one parameter.
// It also forwards the revenue of every mediated ad impression.
//
// The counts are loaded when the helper starts and live as long as the
// helper that loaded them (the game keeps it for the whole run). A Log before
// that still sends its event, with count 0, and stores nothing.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "core/one_instance.h"
#include "platform/core/component.h"

namespace platform::sdk {
struct MediationImpression;
}

class AttributionHelper
    : public Scrips::GameManagement::OneInstance<AttributionHelper, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  // The member names are the wire names and the persisted keys.
  enum class eventId : int32_t {
    completed_level = 0,
    af_inters_ad_eligible = 1,
    af_inters_api_called = 2,
    af_inters_displayed = 3,
    af_rewarded_ad_eligible = 4,
    af_rewarded_api_called = 5,
    af_rewarded_ad_displayed = 6,
  };
  static constexpr int kEventIdCount = 7;
  static const char* ToString(eventId id);

  using Parameters = std::vector<std::pair<std::string, std::string>>;

  // "[<object name>] ", the prefix of the helper's error lines.
  static const std::string& TAG() { return tag(); }

  static void LogEvent(const std::string& eventName, const Parameters& parameters = {});
  static void Log(eventId id);
  static void LoadEvent();
  // The new count, or 0 (nothing changed) before the counts are loaded.
  static int SetEvent(eventId id, bool autoSave = true);
  static void SaveEvent();
  // The loaded count of id, or nullopt before the counts are loaded (state dumps, tests).
  static std::optional<int> Count(eventId id);

  void OnAdRevenuePaidEvent(const platform::sdk::MediationImpression& impression);

  void Awake() override;
  void Start() override;
  void OnDestroy() override;

 private:
  // The run's prefix and loaded counts (core/run_state.h).
  static std::string& tag();
  static std::optional<std::map<eventId, int>>& eventDic();
};
