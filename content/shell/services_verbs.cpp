// The services' script verbs: `sdk ...` delivers a report of the SDK
// backends (simulated or fake), `ad ...` plays the player's and the
// screens' part in the ad flows.
#include <map>

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "content/shell/services_script_parts.h"
#include "platform/script/script_numbers.h"
#include "platform/script/script_runner.h"
#include "platform/sdk/fake_analytics.h"
#include "platform/sdk/fake_remote_config.h"
#include "platform/sdk/mediation_sdk.h"
#include "platform/sdk/sdk_services.h"

namespace sdk = platform::sdk;
using platform::script::Command;

namespace content {
namespace {

// Fills in the ad info for the scripted reports that carry one. With a backend named "X" and the
// unit "banner", adNetwork becomes "X_script" and instanceName "X_script_banner". Fields not set
// here keep the defaults of the struct.
sdk::MediationAdInfo Info(sdk::MediationSdk& mediation, const char* unit) {
  sdk::MediationAdInfo info;
  info.auctionId = "script";
  info.adUnit = unit;
  info.adNetwork = mediation.Name() + "_script";
  info.instanceName = info.adNetwork + "_" + unit;
  info.country = "US";
  return info;
}

// Used for failed loads, so the code is fixed at kNoFill. The showFailed reports build their own
// error with kNotReady instead.
sdk::MediationError ScriptError(const char* what) { return {sdk::MediationError::kNoFill, what}; }

// One impression earns far less than a dollar; a thousand is past any real one.
constexpr platform::script::NumberLimits kImpressionRevenue{0, 1000, "US dollars"};

// `sdk mediation impression FORMAT REVENUE`: the revenue, checked when the script is read.
std::string CheckSdkNumbers(const std::vector<std::string>& args) {
  // An empty result means no objection. In `sdk mediation impression banner 0.02` the words after
  // the verb are args[0] to args[3], so 0.02 is args[3]. The size test has to come first because
  // it guards the indexing, and `none` passes because Mediation accepts it in place of a number.
  if (args.size() != 4 || args[0] != "mediation" || args[1] != "impression" || args[3] == "none") return "";
  // Mediation reads the same word with the same limits when the command runs. Keep both on
  // kImpressionRevenue, or a script could pass this check and still fail halfway through.
  const std::string why = platform::script::CheckNumber(args[3], kImpressionRevenue);
  return why.empty() ? "" : "revenue must be a number or none: " + why;
}

// Each delivers the current form of a report and then its legacy form, as a backend does.
using Delivery = std::function<void(sdk::MediationSdk&)>;

// The map is built on the first call and lives until the program ends, which lets Mediation hold a
// plain pointer to it. The keys are the REPORT words of the command, so renaming one changes the
// script language.
const std::map<std::string, Delivery>& InterstitialReports() {
  static const std::map<std::string, Delivery> reports = {
      {"ready",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.ready.Emit(Info(m, "interstitial"));
         m.Reports().legacy.interstitial.ready.Emit();
       }},
      {"loadFailed",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.loadFailed.Emit(ScriptError("interstitial: no fill (script)"));
         m.Reports().legacy.interstitial.loadFailed.Emit(ScriptError("interstitial: no fill (script)"));
       }},
      {"opened",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.opened.Emit(Info(m, "interstitial"));
         m.Reports().legacy.interstitial.opened.Emit();
       }},
      {"showSucceeded",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.showSucceeded.Emit(Info(m, "interstitial"));
         m.Reports().legacy.interstitial.showSucceeded.Emit();
       }},
      {"showFailed",
       [](sdk::MediationSdk& m) {
         // One error object serves both forms. The current form also gets the ad info, while the
         // legacy form gets the error alone.
         const sdk::MediationError e{sdk::MediationError::kNotReady, "interstitial: failed to show (script)"};
         m.Reports().interstitial.showFailed.Emit(e, Info(m, "interstitial"));
         m.Reports().legacy.interstitial.showFailed.Emit(e);
       }},
      {"clicked",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.clicked.Emit(Info(m, "interstitial"));
         m.Reports().legacy.interstitial.clicked.Emit();
       }},
      {"closed",
       [](sdk::MediationSdk& m) {
         m.Reports().interstitial.closed.Emit(Info(m, "interstitial"));
         m.Reports().legacy.interstitial.closed.Emit();
       }},
  };
  return reports;
}

const std::map<std::string, Delivery>& RewardedReports() {
  // Shared by the `rewarded` and `clicked` reports, in both their forms. Being static, it can be
  // used in the lambdas without a capture.
  static const sdk::MediationPlacement placement{"default", "reward", 1};
  static const std::map<std::string, Delivery> reports = {
      {"available",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.available.Emit(Info(m, "rewarded_video"));
         // The legacy side has a single event for availability: true here, false from
         // `unavailable` below. The current side has two separate events.
         m.Reports().legacy.rewarded.availabilityChanged.Emit(true);
       }},
      {"unavailable",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.unavailable.Emit();
         m.Reports().legacy.rewarded.availabilityChanged.Emit(false);
       }},
      {"opened",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.opened.Emit(Info(m, "rewarded_video"));
         m.Reports().legacy.rewarded.opened.Emit();
       }},
      {"started",
       [](sdk::MediationSdk& m) {
         // Neither `started` nor `ended` carries ad info, even in the current form.
         m.Reports().rewarded.started.Emit();
         m.Reports().legacy.rewarded.started.Emit();
       }},
      {"ended",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.ended.Emit();
         m.Reports().legacy.rewarded.ended.Emit();
       }},
      {"rewarded",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.rewarded.Emit(placement, Info(m, "rewarded_video"));
         m.Reports().legacy.rewarded.rewarded.Emit(placement);
       }},
      {"clicked",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.clicked.Emit(placement, Info(m, "rewarded_video"));
         m.Reports().legacy.rewarded.clicked.Emit(placement);
       }},
      {"showFailed",
       [](sdk::MediationSdk& m) {
         const sdk::MediationError e{sdk::MediationError::kNotReady, "rewarded video: failed to show (script)"};
         m.Reports().rewarded.showFailed.Emit(e, Info(m, "rewarded_video"));
         m.Reports().legacy.rewarded.showFailed.Emit(e);
       }},
      {"closed",
       [](sdk::MediationSdk& m) {
         m.Reports().rewarded.closed.Emit(Info(m, "rewarded_video"));
         m.Reports().legacy.rewarded.closed.Emit();
       }},
  };
  return reports;
}

// Same shape as the interstitial table. In the current form every banner report but loadFailed
// carries ad info; loadFailed hands an error to both forms.
const std::map<std::string, Delivery>& BannerReports() {
  static const std::map<std::string, Delivery> reports = {
      {"loaded",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.loaded.Emit(Info(m, "banner"));
         m.Reports().legacy.banner.loaded.Emit();
       }},
      {"loadFailed",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.loadFailed.Emit(ScriptError("banner: no fill (script)"));
         m.Reports().legacy.banner.loadFailed.Emit(ScriptError("banner: no fill (script)"));
       }},
      {"clicked",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.clicked.Emit(Info(m, "banner"));
         m.Reports().legacy.banner.clicked.Emit();
       }},
      {"screenPresented",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.screenPresented.Emit(Info(m, "banner"));
         m.Reports().legacy.banner.screenPresented.Emit();
       }},
      {"screenDismissed",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.screenDismissed.Emit(Info(m, "banner"));
         m.Reports().legacy.banner.screenDismissed.Emit();
       }},
      {"leftApplication",
       [](sdk::MediationSdk& m) {
         m.Reports().banner.leftApplication.Emit(Info(m, "banner"));
         m.Reports().legacy.banner.leftApplication.Emit();
       }},
  };
  return reports;
}

// Joins the keys for an error message, in the map's sorted order. BannerReports gives
// "clicked|leftApplication|loadFailed|loaded|screenDismissed|screenPresented"; an empty map would
// give an empty string.
std::string Names(const std::map<std::string, Delivery>& reports) {
  std::string out;
  for (const auto& [name, delivery] : reports) out += (out.empty() ? "" : "|") + name;
  return out;
}

// Handles `sdk mediation ...`: args[0] is "mediation" and args[1] chooses the branch. An empty
// result means the command was carried out, other text says why it was not. A known word with the
// wrong number of arguments mostly falls through to the general usage text at the end; `silence`
// answers with its own.
std::string Mediation(const Command& c) {
  sdk::MediationSdk& mediation = sdk::SdkServices::Current().Mediation();
  // The conditional yields a temporary string, which the const reference keeps alive until the
  // function returns.
  const std::string& kind = c.args.size() > 1 ? c.args[1] : std::string();
  if (kind == "silence") {
    if (c.args.size() != 3 || (c.args[2] != "on" && c.args[2] != "off")) return "usage: sdk mediation silence on|off";
    mediation.SetSilent(c.args[2] == "on");
    return "";
  }
  if (kind == "initialised" && c.args.size() == 2) {
    mediation.Reports().initializationCompleted.Emit();
    return "";
  }
  // FORMAT is copied into adUnit without being checked against a list, so a script may use its own
  // word. `sdk mediation impression banner` reports adUnit "banner" with a revenue of 0.01, the
  // value used when REVENUE is left out.
  if (kind == "impression" && (c.args.size() == 3 || c.args.size() == 4)) {
    sdk::MediationImpression impression;
    impression.auctionId = "script";
    impression.adUnit = c.args[2];
    impression.adNetwork = mediation.Name() + "_script";
    impression.instanceName = impression.adNetwork + "_" + impression.adUnit;
    impression.country = "US";
    const std::string revenue = c.args.size() == 4 ? c.args[3] : "0.01";
    // With `none` the revenue field is not touched, so listeners see the struct's own default
    // there rather than a number chosen by the script.
    if (revenue != "none") {
      std::string why;
      const auto value = platform::script::ReadNumber(revenue, kImpressionRevenue, &why);
      // Returning here keeps a bad number from reaching either listener, since both Emit calls
      // come later. The value may be read only after this test.
      if (!value) return "revenue must be a number or none: " + why;
      impression.revenue = *value;
    }
    mediation.Reports().impressionDataReady.Emit(impression);
    mediation.Reports().legacy.impressionSuccess.Emit(impression);
    return "";
  }
  // An unknown kind gives a null table. The test below must look at the pointer and the argument
  // count before args[2] is looked up.
  const std::map<std::string, Delivery>* reports = kind == "interstitial" ? &InterstitialReports()
                                                   : kind == "rewarded"   ? &RewardedReports()
                                                   : kind == "banner"     ? &BannerReports()
                                                                          : nullptr;
  if (!reports || c.args.size() != 3)
    return "usage: sdk mediation interstitial|rewarded|banner REPORT, sdk mediation impression FORMAT [REVENUE|none], "
           "sdk mediation initialised, sdk mediation silence on|off";
  auto it = reports->find(c.args[2]);
  // The reply lists the words that would have worked, so a mistyped report can be corrected from
  // the message alone.
  if (it == reports->end()) return "no " + kind + " report '" + c.args[2] + "' (" + Names(*reports) + ")";
  it->second(mediation);
  return "";
}

// The word is tested with count() before at() is called below, so an unknown status ends in the
// usage text and not in an exception.
std::string Analytics(const Command& c) {
  static const std::map<std::string, sdk::DependencyStatus> statuses = {
      {"available", sdk::DependencyStatus::Available},
      {"missing", sdk::DependencyStatus::UnavailableMissing},
      {"update", sdk::DependencyStatus::UnavailableUpdateRequired},
      {"other", sdk::DependencyStatus::UnavailableOther}};
  if (c.args.size() != 3 || c.args[1] != "check" || !statuses.count(c.args[2]))
    return "usage: sdk analytics check available|missing|update|other";
  // The pointer form of dynamic_cast gives null when the current service is not the fake, and the
  // script then gets a message instead of a crash.
  auto* fake = dynamic_cast<sdk::FakeAnalytics*>(&sdk::SdkServices::Current().Analytics());
  if (!fake) return "sdk analytics: the simulated service answers its own check; only a fake waits for this";
  if (!fake->CompleteDependencyCheckOnWorker(statuses.at(c.args[2]))) return "sdk analytics: no check is waiting";
  return "";
}

// The kind of service is tested before the words are, so with the simulated service even a
// misspelt command gets the answer about the values file.
std::string RemoteConfig(const Command& c) {
  auto* fake = dynamic_cast<sdk::FakeRemoteConfig*>(&sdk::SdkServices::Current().RemoteConfig());
  if (!fake) return "sdk remoteConfig: the simulated service reads its values file; only a fake takes these";
  const std::string& what = c.args.size() > 1 ? c.args[1] : std::string();
  if (what == "value" && c.args.size() == 4) {
    fake->SetRemoteValue(c.args[2], c.args[3]);
    return "";
  }
  // Activation is always completed with true; a script has no word for a failed one.
  if (what == "activate" && c.args.size() == 2)
    return fake->CompleteActivate(true) ? "" : "sdk remoteConfig: no activation is waiting";
  if (what == "fetch" && c.args.size() == 3) {
    sdk::FetchInfo info;
    const std::string& outcome = c.args[2];
    if (outcome == "success") {
      info.lastFetchStatus = sdk::FetchInfo::Status::Success;
      info.failureReason = sdk::FetchInfo::FailureReason::None;
    } else if (outcome == "throttled" || outcome == "error") {
      // These two outcomes set just the failure reason and leave lastFetchStatus at its default.
      // `pending` does the reverse.
      info.failureReason =
          outcome == "throttled" ? sdk::FetchInfo::FailureReason::Throttled : sdk::FetchInfo::FailureReason::Error;
    } else if (outcome == "pending") {
      info.lastFetchStatus = sdk::FetchInfo::Status::Pending;
    } else {
      return "sdk remoteConfig fetch success|throttled|error|pending";
    }
    // `success` alone finishes the task as Completed. The other outcomes fault it, so `pending`
    // produces a faulted task whose info says Pending.
    const auto state = outcome == "success" ? sdk::FetchTaskState::Completed : sdk::FetchTaskState::Faulted;
    return fake->CompleteFetch(state, info) ? "" : "sdk remoteConfig: no fetch is waiting";
  }
  return "usage: sdk remoteConfig fetch success|throttled|error|pending, sdk remoteConfig value KEY TEXT, "
         "sdk remoteConfig activate";
}

// Picks the SDK by the first word. args[0] is read without a size test, which relies on the
// minimum of two words given in AddServicesVerbs.
std::string Sdk(const Command& c) {
  if (c.args[0] == "mediation") return Mediation(c);
  if (c.args[0] == "analytics") return Analytics(c);
  if (c.args[0] == "remoteConfig") return RemoteConfig(c);
  return "sdk: no SDK '" + c.args[0] + "' (mediation, analytics, remoteConfig)";
}

// Writes straight through the reference, so the caller must pass the live flag and not a copy. The
// usage text takes its name from args[0], which lets `gate` and `resume-gate` share this function.
// A wrong word leaves the flag as it was.
std::string Switch(const Command& c, bool& flag) {
  if (c.args.size() != 2 || (c.args[1] != "on" && c.args[1] != "off")) return "usage: ad " + c.args[0] + " on|off";
  flag = c.args[1] == "on";
  return "";
}

// Counters go up before the facade is called, so they count requests and not ads shown. The
// callbacks count separately: two interstitial requests with one continuation run give
// interstitials 2 and continued 1. A missing or extra word leaves kind empty and ends in the usage
// text.
std::string Request(const Command& c) {
  ScriptAdRequests& requests = ScriptRequests();
  const std::string& kind = c.args.size() == 2 ? c.args[1] : std::string();
  if (kind == "interstitial" || kind == "resume") {
    ++requests.interstitials;
    // As every screen does: the eligibility event first, then the facade.
    AttributionHelper::LogEvent("af_inters_ad_eligible");
    // Looks the counters up again instead of capturing the local reference, so it holds nothing
    // from this call and may run long after Request has returned. Both interstitial kinds share
    // it.
    auto continuation = [] { ++ScriptRequests().continued; };
    if (kind == "interstitial")
      AdsControl::Instance().ShowInterstitial(continuation);
    else
      AdsControl::Instance().ShowInterstitialResume(continuation);
    return "";
  }
  if (kind == "rewarded") {
    ++requests.rewarded;
    AttributionHelper::LogEvent("af_rewarded_ad_eligible");
    AdsControl::Instance().ShowRewarded([] { ++ScriptRequests().rewards; });
    return "";
  }
  return "usage: ad request interstitial|resume|rewarded";
}

// `close`, `click` and `banner` must stand alone; with an extra word they fall through to the
// usage text. The other words go to helpers that check their own arguments.
std::string Ad(const Command& c) {
  sdk::SdkServices& services = sdk::SdkServices::Current();
  const std::string& what = c.args[0];
  if (what == "close" && c.args.size() == 1)
    return services.PressAdClose() ? "" : "ad close: no full-screen ad, or its countdown is still running";
  if (what == "click" && c.args.size() == 1) return services.PressAd() ? "" : "ad click: no full-screen ad";
  if (what == "banner" && c.args.size() == 1) return services.PressBanner() ? "" : "ad banner: no banner on screen";
  if (what == "request") return Request(c);
  // The accessors return references to the flags themselves, and Switch assigns through them. The
  // setting stays until something writes the flag again.
  if (what == "gate") return Switch(c, AdsControl::IsCanShowAdsInterReward());
  if (what == "resume-gate") return Switch(c, AdsControl::IsCanShowResume());
  return "usage: ad close|click|banner, ad request interstitial|resume|rewarded, ad gate on|off, "
         "ad resume-gate on|off";
}

}  // namespace

void AddServicesVerbs(platform::script::ScriptRunner& runner) {
  // The bounds fit the longest form, `sdk mediation impression FORMAT REVENUE`, which has four
  // words after the verb. CheckSdkNumbers is passed along so that a bad revenue shows up before
  // the script starts; `ad` takes no numbers and needs no such check.
  runner.AddVerb({"sdk", 2, 4, "sdk mediation|analytics|remoteConfig WHAT [ARGS]"}, Sdk, CheckSdkNumbers);
  runner.AddVerb({"ad", 1, 2, "ad close|click|banner|request KIND|gate on|off|resume-gate on|off"}, Ad);
}

}  // namespace content
