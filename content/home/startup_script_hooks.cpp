// The start-up's part of the scripts: what the dump shows of the launch and
// the verb that answers its SDK questions.
#include <cstdlib>
#include <functional>
#include <memory>
#include <string>

#include "ads/app_open_ad_manager.h"
#include "ads/gdpr_script.h"
#include "content/home/home_content.h"
#include "notifications/notification_helper.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/desktop_android_bridge.h"
#include "platform/script/script_numbers.h"
#include "platform/script/script_runner.h"
#include "platform/script/state_dump.h"
#include "platform/sdk/fake_local_notifications.h"
#include "platform/sdk/sdk_services.h"
#include "platform/sdk/simulated_local_notifications.h"
#include "platform/settings/settings.h"
#include "platform/ui/canvas_group.h"
#include "platform/ui/image.h"
#include "shell/loading_manager.h"
#include "shell/ui_controller.h"
#include "shell/ui_no_internet.h"

namespace content {

namespace {

using platform::script::Json;

// Returns the first match among the roots, or null. Inactive objects count too, because the logo
// overlay is built inactive and would otherwise be missed.
template <class T>
T* FindComponent() {
  T* found = nullptr;
  platform::Engine::Current().ForEachRoot([&](const platform::GameObject& root) {
    if (!found) found = root.GetComponentInChildren<T>(/*includeInactive=*/true);
  });
  return found;
}

// Looked up again on each call, so the hooks hold no reference to an earlier engine's services.
platform::sdk::SdkServices& Sdk() { return platform::sdk::SdkServices::Of(platform::Engine::Current()); }

// Without an overlay, a panel or a loading bar the keys are still written, with Off, 0 or false,
// so a script can compare them at any moment.
Json LoadingSection() {
  Json j = Json::object();
  const LoadingManager* overlay = FindComponent<LoadingManager>();
  j["state"] = ToString(overlay ? overlay->State() : LoadingState::Off);
  const platform::ui::CanvasGroup* logo = overlay ? overlay->canvasGroupLogo.Get() : nullptr;
  j["logoAlpha"] = logo ? logo->Alpha() : 0.f;
  j["finishAnimLoading"] = overlay && overlay->finishAnimLoading;
  j["loadedAOA"] = overlay && overlay->loadedAOA;
  j["firstOpenApp"] = LoadingManager::FIRSTOPENAPP();
  const UINoInternet* panel = UINoInternet::Instance();
  j["noInternet"] = panel && panel->IsShowing();
  const auto& controller = Scrips::V2::UIController::Instance();
  // Asks for the state in the hierarchy, so a bar under an inactive parent counts as hidden.
  j["loadingBar"] = controller.objLoadingUI && controller.objLoadingUI->ActiveInHierarchy();
  j["loadingBarFill"] = controller.imgLoading ? controller.imgLoading->FillAmount() : 0.f;
  return j;
}

Json ConsentSection() {
  Json j = Json::object();
  const GDPRScript* flow = FindComponent<GDPRScript>();
  // A later home visit brings an overlay that never runs; it says nothing.
  j["phase"] = flow && flow->IsStarted() ? Json(GDPRScript::ToString(flow->CurrentPhase())) : Json(nullptr);
  auto& consent = Sdk().Consent();
  j["status"] = platform::sdk::ToString(consent.GetConsentStatus());
  j["canRequestAds"] = consent.CanRequestAds();
  // A null form means that no question is on screen; otherwise the dump shows the time left until
  // it answers itself.
  if (auto form = Sdk().ConsentForm())
    j["form"] = {{"secondsUntilAutoAnswer", form->secondsUntilAutoAnswer}};
  else
    j["form"] = nullptr;
  return j;
}

Json AppOpenSection() {
  Json j = Json::object();
  const AppOpenAdManager& ads = AppOpenAdManager::Instance();
  j["adsActive"] = AppOpenAdManager::AdsActive();
  j["available"] = ads.IsAdAvailable();
  j["showing"] = ads.IsShowingAd();
  auto shown = Sdk().FullScreenAd();
  // The full-screen slot can hold an ad of another format, which this section reports as null.
  if (shown && shown->format == "app_open")
    j["onScreen"] = {{"secondsLeft", shown->secondsLeft}, {"closeAvailable", shown->closeAvailable}};
  else
    j["onScreen"] = nullptr;
  return j;
}

// The schedule is a feature of the two desktop services, not of the common interface, hence the
// casts. Any other service gives null, which the dump shows as empty lists. Fetch it anew for each
// dump, since "opened-from" replaces the service.
const platform::sdk::NotificationSchedule* Schedule() {
  auto& notifications = Sdk().Notifications();
  if (auto* simulated = dynamic_cast<platform::sdk::SimulatedLocalNotifications*>(&notifications))
    return &simulated->Schedule();
  if (auto* fake = dynamic_cast<platform::sdk::FakeLocalNotifications*>(&notifications)) return &fake->Schedule();
  return nullptr;
}

Json NotificationsSection() {
  Json j = Json::object();
  Json channels = Json::array();
  Json scheduled = Json::array();
  if (const auto* schedule = Schedule()) {
    for (const auto& c : schedule->channels)
      channels.push_back({{"id", c.id}, {"name", c.name}, {"importance", static_cast<int>(c.importance)}});
    for (const auto& e : schedule->scheduled)
      scheduled.push_back({{"id", e.notification.id},
                           {"channel", e.channel},
                           {"title", e.notification.title},
                           {"text", e.notification.text},
                           {"fireTime", e.notification.fireTime.ToIsoString()}});
  }
  // Must come before the moves below, which leave the array without its entries.
  j["count"] = scheduled.size();
  j["channels"] = std::move(channels);
  j["scheduled"] = std::move(scheduled);
  auto intent = Sdk().Notifications().GetLastNotificationIntent();
  // Null means that the launch did not come from a notification.
  j["openedFrom"] = intent ? Json(intent->id) : Json(nullptr);
  const NotificationHelper* helper = NotificationHelper::Instance();
  j["initialised"] = helper && helper->checkInit;
  j["welcomeBackId"] = helper ? helper->_IdChannelOffline : 0;
  return j;
}

// The permission question held for a script to answer.
struct HeldPermission {
  // Empty while no question waits. The bridge's prompt fills it and "granted" or "denied" empties
  // it; a second question arriving before the answer replaces the first.
  std::function<void(bool)> answer;
};

// Works in two steps: "ask" makes the next request wait, and a later "granted" or "denied" answers
// it. Returns an empty string on success, otherwise the error text.
std::string PermissionVerb(const std::string& what, const std::shared_ptr<HeldPermission>& held) {
  auto* bridge = dynamic_cast<platform::DesktopAndroidBridge*>(platform::AndroidBridge::Find());
  if (!bridge) return "no desktop Android bridge to ask";
  if (what == "ask") {
    // The next request waits for "permission granted|denied".
    platform::Settings::Current().Set("android.permissions.answers", {{NotificationHelper::kPermission, "prompt"}});
    // The prompt outlives this call, so it takes its own share of the slot and just stores the
    // answer callback; the game goes on until the script replies.
    bridge->SetPermissionPrompt(
        [held](const std::string&, std::function<void(bool)> answer) { held->answer = std::move(answer); });
    return "";
  }
  if (what != "granted" && what != "denied") return "permission takes ask, granted or denied";
  if (!held->answer) return "no permission question is waiting";
  // The slot is emptied before the callback runs, because the answer may set off another request.
  // Clearing it afterwards would throw that new question away.
  auto answer = std::move(held->answer);
  held->answer = nullptr;
  answer(what == "granted");
  return "";
}

// A notification id: what the notification service hands out.
constexpr platform::script::NumberLimits kNotificationId{1, INT_MAX, ""};

// Checks the number without changing anything. It lets other argument shapes through, since
// StartupVerb reports those itself; "opened-from 0" fails here, being below the lowest id of 1.
std::string CheckStartupNumbers(const std::vector<std::string>& args) {
  if (args.size() != 2 || args[0] != "opened-from") return "";
  const std::string why = platform::script::CheckWhole(args[1], kNotificationId);
  return why.empty() ? "" : "opened-from takes a notification id: " + why;
}

// Returns an empty string on success, otherwise the error text. Reading args[0] relies on the
// minimum of one argument set in AddStartupScriptHooks.
std::string StartupVerb(const platform::script::Command& c, const std::shared_ptr<HeldPermission>& held) {
  const std::string& what = c.args[0];
  // A missing second word becomes an empty string, so a bare "consent" ends in that branch's usage
  // message.
  const std::string arg = c.args.size() > 1 ? c.args[1] : "";
  auto& sdk = Sdk();
  if (what == "consent") {
    if (arg != "accept" && arg != "decline") return "consent takes accept or decline";
    return sdk.AnswerConsentForm(arg == "accept") ? "" : "no consent form is on screen";
  }
  if (what == "app-open") {
    auto shown = sdk.FullScreenAd();
    // Tested before the argument, so with no such ad on screen even a misspelt action gets this
    // message. It also keeps the verb from pressing an ad of another format.
    if (!shown || shown->format != "app_open") return "no app-open ad is on screen";
    if (arg == "close") return sdk.PressAdClose() ? "" : "the app-open ad cannot be closed yet";
    if (arg == "click") return sdk.PressAd() ? "" : "the app-open ad did not take the click";
    return "app-open takes close or click";
  }
  if (what == "permission") return PermissionVerb(arg, held);
  if (what == "opened-from") {
    std::string why;
    // The upper limit of INT_MAX makes the cast to int below lossless.
    const auto id = platform::script::ReadWhole(arg, kNotificationId, &why);
    if (!id) return "opened-from takes a notification id: " + why;
    // The launch intent is fixed when the service is made: make it again.
    platform::Settings::Current().Set("sdk.notifications.openedFromId", static_cast<int>(*id));
    // The setting has to be written before this, as the new service takes its launch intent from
    // it.
    sdk.SetNotifications(nullptr);
    return "";
  }
  return "unknown sdk-startup question '" + what + "'";
}

}  // namespace

// The sections are passed as functions, so their values are read when a dump is made, not now.
void AddStartupScriptHooks(platform::script::StateDump& dump, platform::script::ScriptRunner& runner) {
  dump.AddSection("loading", LoadingSection);
  dump.AddSection("consent", ConsentSection);
  dump.AddSection("appOpen", AppOpenSection);
  dump.AddSection("notifications", NotificationsSection);
  // One slot shared by successive runs of the verb: "permission ask" and the later answer are
  // separate commands and meet here.
  auto held = std::make_shared<HeldPermission>();
  runner.AddVerb(
      {"sdk-startup", 1, 2,
       "sdk-startup consent accept|decline | app-open close|click | permission ask|granted|denied | "
       "opened-from ID"},
      [held](const platform::script::Command& c) { return StartupVerb(c, held); }, CheckStartupNumbers);
}

}  // namespace content
