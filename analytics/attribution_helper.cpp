/*
 * Counts seven named events per installation and sends them, free-form events and ad revenue to
 * the attribution service. Start loads the counts from the key-value store into the run state; Log
 * then raises a count through SetEvent, which saves it, and sends the new number. The counts are
 * an optional map, and its empty state means "not loaded": SetEvent and SaveEvent then change
 * nothing. Calls into the service sit in try blocks that log standard exceptions under the
 * helper's tag.
 */
#include "analytics/attribution_helper.h"

#include "analytics/event_name_rule.h"
#include "core/run_state.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/revenue_text.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;

namespace {

sdk::AttributionService& Service() { return sdk::SdkServices::Current().Attribution(); }

struct Counts {
  std::string tag;
  std::optional<std::map<AttributionHelper::eventId, int>> loaded;
};

Counts& RunCounts() { return Scrips::GameManagement::RunState::Get<Counts>(); }

}  // namespace

std::string& AttributionHelper::tag() { return RunCounts().tag; }
std::optional<std::map<AttributionHelper::eventId, int>>& AttributionHelper::eventDic() { return RunCounts().loaded; }

// These strings are both sent and used as store keys, so changing one makes LoadEvent look under a
// new key and start that count from 0 again.
const char* AttributionHelper::ToString(eventId id) {
  switch (id) {
    case eventId::completed_level: return "completed_level";
    case eventId::af_inters_ad_eligible: return "af_inters_ad_eligible";
    case eventId::af_inters_api_called: return "af_inters_api_called";
    case eventId::af_inters_displayed: return "af_inters_displayed";
    case eventId::af_rewarded_ad_eligible: return "af_rewarded_ad_eligible";
    case eventId::af_rewarded_api_called: return "af_rewarded_api_called";
    case eventId::af_rewarded_ad_displayed: return "af_rewarded_ad_displayed";
  }
  return "completed_level";
}

void AttributionHelper::Awake() {
  // Written before anything that can fail in Start, so that the error line there already carries
  // the prefix.
  tag() = "[" + (Owner() ? Owner()->Name() : std::string("AttributionHelper")) + "] ";
  ClaimInstance();
}

void AttributionHelper::Start() {
  try {
    Service().SetIsDebug(false);
    // Comes after the service call in the same try block: if SetIsDebug throws, the counts stay
    // unloaded and Log sends 0.
    LoadEvent();
  } catch (const std::exception& e) {
    platform::Log::Error(tag(), " Init Exception: ", e.what());
  }
}

// With the newest helper winning, an older one may be destroyed after its successor has loaded. It
// is then no longer the registered one and leaves the counts alone.
void AttributionHelper::OnDestroy() {
  // The counts belong to the run of the helper that loaded them.
  if (RegisteredInstance() == this || !RegisteredInstance()) eventDic().reset();
}

void AttributionHelper::LoadEvent() {
  const platform::KeyValueStore& store = platform::Engine::Current().Store();
  std::map<eventId, int> counts;
  // Relies on the ids running from 0 to kEventIdCount - 1 without gaps. Each gets an entry, with 0
  // for a key not stored yet, so SetEvent finds every named id after loading.
  for (int i = 0; i < kEventIdCount; ++i) {
    const auto id = static_cast<eventId>(i);
    counts[id] = store.GetInt(ToString(id), 0);
  }
  // The finished map replaces the old one in one step. Increments made without saving are lost
  // here, as the numbers come from the store.
  eventDic() = std::move(counts);
}

// A loaded count of 4 becomes 5 in memory, 5 is written to the store and 5 is returned. With
// autoSave off the store keeps 4 until SaveEvent or a later saving call for the same id.
int AttributionHelper::SetEvent(eventId id, bool autoSave) {
  if (!eventDic()) return 0;
  auto it = eventDic()->find(id);
  if (it == eventDic()->end()) return 0;
  const int count = ++it->second;
  if (autoSave) {
    platform::KeyValueStore& store = platform::Engine::Current().Store();
    store.SetInt(ToString(id), count);
    store.Save();
  }
  return count;
}

void AttributionHelper::SaveEvent() {
  if (!eventDic()) return;
  platform::KeyValueStore& store = platform::Engine::Current().Store();
  for (const auto& [id, count] : *eventDic()) store.SetInt(ToString(id), count);
  store.Save();
}

std::optional<int> AttributionHelper::Count(eventId id) {
  if (!eventDic()) return std::nullopt;
  auto it = eventDic()->find(id);
  return it == eventDic()->end() ? std::nullopt : std::optional<int>(it->second);
}

void AttributionHelper::Log(eventId id) {
  if (!RegisteredInstance() && !eventDic()) return;
  try {
    // Counted and saved before sending, so a send that throws does not take the count back. The
    // fifth completed level goes out as event "completed_level" with the parameter
    // "completed_level" = "5".
    const int count = SetEvent(id, true);
    const std::string name = ToString(id);
    Service().SendEvent(name, {{name, std::to_string(count)}});
  } catch (const std::exception& e) {
    platform::Log::Error(tag(), "Log ", e.what());
  }
}

void AttributionHelper::LogEvent(const std::string& eventName, const Parameters& parameters) {
  if (eventName.empty()) {
    platform::Log::Warn("eventName IsNullOrEmpty");
    return;
  }
  try {
    Service().SendEvent(analytics::ServiceEventName(eventName), parameters);
  } catch (const std::exception& e) {
    platform::Log::Error(tag(), "LogEvent ", e.what());
  }
}

void AttributionHelper::OnAdRevenuePaidEvent(const sdk::MediationImpression& impression) {
  try {
    const std::string platformName = sdk::SdkServices::Current().Mediation().Name();
    // An impression without revenue sends an empty "value" text here but 0 in the numeric field
    // below, so only the text tells unknown revenue from a true zero.
    const Parameters additional = {
        {"ad_platform", platformName},
        {"ad_source", impression.adNetwork},
        {"ad_unit_name", impression.instanceName},
        {"ad_format", impression.adUnit},
        {"value", impression.revenue ? sdk::RevenueText(*impression.revenue) : std::string()},
        {"currency", "USD"},
    };
    sdk::AttributionAdRevenue revenue;
    revenue.monetizationNetwork = impression.adNetwork;
    revenue.mediationNetwork = sdk::MediationNetworkId::AdMediationSdk;
    revenue.currencyCode = "USD";
    revenue.revenue = impression.revenue.value_or(0);
    Service().LogAdRevenue(revenue, additional);
  } catch (const std::exception& e) {
    platform::Log::Error(tag(), "OnAdRevenuePaidEvent ", e.what());
  }
}
