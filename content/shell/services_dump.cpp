// The services' sections of the script driver's state dump.
#include <deque>
#include <sstream>

#include "ads/ads_control.h"
#include "ads/ads_manager.h"
#include "analytics/analytics_helper.h"
#include "analytics/attribution_helper.h"
#include "analytics/remote_config_control.h"
#include "content/shell/services_content.h"
#include "content/shell/services_script_parts.h"
#include "core/player_prefs_save.h"
#include "core/run_state.h"
#include "core/util.h"
#include "platform/audio/audio_system.h"
#include "platform/core/engine.h"
#include "platform/script/state_dump.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/simulated_analytics.h"
#include "platform/sdk/simulated_attribution.h"

using platform::script::Json;

namespace content {
namespace {

// Caps the length of each event list in the dump.
constexpr size_t kEventsShown = 200;

// The event names of a JSON-lines file of the simulated services, oldest
// first (at most the last kEventsShown); revenue lines show as "ad_revenue".
Json EventNames(const std::string& file) {
  Json names = Json::array();
  const auto text = platform::Engine::Current().Files().ReadText(file);
  // A file that cannot be read gives an empty list, the same as a file with no events.
  if (!text) return names;
  std::deque<std::string> last;
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    // Parsing with exceptions off turns a broken line into a discarded value, which the object
    // test below skips.
    const Json parsed = Json::parse(line, nullptr, false);
    if (!parsed.is_object()) continue;  // a half-written last line
    // A string "event" wins over "ad_revenue" when a line has both; an object with neither adds
    // nothing.
    if (auto it = parsed.find("event"); it != parsed.end() && it->is_string())
      last.push_back(it->get<std::string>());
    else if (parsed.contains("ad_revenue"))
      last.push_back("ad_revenue");
    // Trimmed after each line, so the queue never holds more than the cap for long: of 250 names
    // the first 50 are dropped and the last 200 stay in order.
    if (last.size() > kEventsShown) last.pop_front();
  }
  for (auto& n : last) names.push_back(n);
  return names;
}

// Gathers the ad state from the manager, the remote values, the SDK services and the script's own
// counters. The manager and the remote values may both be absent, so each read of them has a
// fallback and the section keeps the same fields either way; "driver" tells whether the manager
// was there.
Json AdsSection() {
  platform::sdk::SdkServices& services = platform::sdk::SdkServices::Current();
  const Json presentation = services.PresentationJson();
  const AdsManager* manager = AdsManager::Instance();
  const RemoteConfigControl* remote = RemoteConfigControl::Instance();
  const int interval = remote ? remote->ads_interval : RemoteConfigControl::kDefaultAdsInterval;
  const int paused = manager ? manager->timePausedGane : 0;
  const ScriptAdRequests& requests = ScriptRequests();
  Json out;
  out["IsCanShowAdsInterReward"] = AdsControl::IsCanShowAdsInterReward();
  out["IsCanShowResume"] = AdsControl::IsCanShowResume();
  out["IsFirstTimePlay"] = PlayerPrefsSave::IsFirstTimePlay();
  out["driver"] = manager != nullptr;
  out["isAdsShowing"] = AdsManager::IsAdsShowing();
  out["isPressBanner"] = AdsManager::IsPressBanner();
  out["timeNow"] = Util::timeNow();
  out["timeLastShowAds"] = Util::timeLastShowAds();
  out["timePausedGane"] = paused;
  // Time since the last ad less the paused time: now 1000, last ad at 940 and 15 paused gives 45.
  // It is worked out here from separate clock reads, so it can differ slightly from "timeNow"
  // minus "timeLastShowAds".
  out["elapsed"] = Util::timeNow() - Util::timeLastShowAds() - paused;
  out["ads_interval"] = interval;
  out["is_ads"] = remote && remote->is_ads;
  out["interstitialUnderWay"] = manager && manager->InterstitialUnderWay();
  out["interstitialSecondsLeft"] = manager ? manager->InterstitialSecondsLeft() : 0.0;
  out["interstitialTimeouts"] = manager ? manager->InterstitialTimeouts() : 0;
  out["mediationSilent"] = services.Mediation().Silent();
  out["continuations"] = {{"waiting", manager ? manager->WaitingContinuations() : 0},
                          {"attached", manager ? manager->PendingContinuations() : 0}};
  // `presentation` is const, and a const lookup does not add a missing key, so PresentationJson
  // must supply "fullScreenAd" and "banner", with null standing for no full-screen ad.
  out["adOnScreen"] = !presentation["fullScreenAd"].is_null();
  out["fullScreenAd"] = presentation["fullScreenAd"];
  out["banner"] = presentation["banner"];
  out["retries"] = {{"interstitial", manager ? manager->interstitialRetryAttempt : 0},
                    {"rewarded", manager ? manager->rewardedRetryAttempt : 0},
                    {"banner", manager ? manager->bannerRetryAttempt : 0}};
  out["interCount"] = PlayerPrefsSave::interCount();
  const platform::sdk::MobileAdsSdk& mobileAds = services.MobileAds();
  out["mobileAds"] = {{"started", mobileAds.Started()}, {"requestsBeforeStart", mobileAds.RequestsBeforeStart()}};
  out["requests"] = {{"interstitial", requests.interstitials},
                     {"continued", requests.continued},
                     {"rewarded", requests.rewarded},
                     {"rewards", requests.rewards}};
  return out;
}

// Without the component the whole section is null, unlike the ads section, which then shows the
// default interval.
Json RemoteConfigSection() {
  const RemoteConfigControl* remote = RemoteConfigControl::Instance();
  if (!remote) return nullptr;
  return {{"ads_interval", remote->ads_interval},
          {"resume_ads", remote->resume_ads},
          {"rating_popup", remote->rating_popup},
          {"rating_location", remote->rating_location},
          {"show_open_ads", remote->show_open_ads},
          {"show_open_ads_first_open", remote->show_open_ads_first_open},
          {"is_ads", remote->is_ads},
          {"isDataFetched", remote->isDataFetched}};
}

Json AnalyticsSection() {
  return {{"status", ToString(AnalyticsHelper::Status())},
          {"dependencyStatus", platform::sdk::ToString(AnalyticsHelper::DependencyStatus())},
          {"events", EventNames(platform::sdk::SimulatedAnalytics::kFileName)}};
}

// Lists the names the audio system reports as started; with no audio system the list is empty, not
// null.
Json AudioSection() {
  Json played = Json::array();
  if (const platform::AudioSystem* audio = platform::AudioSystem::Find())
    for (const std::string& name : audio->Started()) played.push_back(name);
  return {{"played", played}};
}

Json AttributionSection() {
  Json counts = Json::object();
  // Relies on the ids running from 0 to kEventIdCount - 1 without gaps. Names serve as keys, so
  // two ids with one name would overwrite each other.
  for (int i = 0; i < AttributionHelper::kEventIdCount; ++i) {
    const auto id = static_cast<AttributionHelper::eventId>(i);
    const auto count = AttributionHelper::Count(id);
    // Null means there is no count for the id, which is different from a count of 0.
    counts[AttributionHelper::ToString(id)] = count ? Json(*count) : Json(nullptr);
  }
  return {{"counts", counts}, {"events", EventNames(platform::sdk::SimulatedAttribution::kFileName)}};
}

}  // namespace

// One set of counters held in the run state. It is returned by reference, so what a caller adds to
// it shows up in the "requests" part of the ads section.
ScriptAdRequests& ScriptRequests() { return Scrips::GameManagement::RunState::Get<ScriptAdRequests>(); }

void AddServicesDumpSections(platform::script::StateDump& dump) {
  // Sections are passed as functions, not values, so each reads the services when the dump calls
  // it rather than at registration.
  dump.AddSection("ads", AdsSection);
  dump.AddSection("remoteConfig", RemoteConfigSection);
  dump.AddSection("analytics", AnalyticsSection);
  dump.AddSection("attribution", AttributionSection);
  dump.AddSection("audio", AudioSection);
}

void AddServicesScriptHooks(platform::script::StateDump& dump, platform::script::ScriptRunner& runner) {
  // Cleared before the sections and verbs are added, so the counts start afresh for this script
  // run.
  ScriptRequests() = {};
  AddServicesDumpSections(dump);
  AddServicesVerbs(runner);
}

}  // namespace content
