/*
 * Checks at the end of each frame whether a mobile ad was requested or held while consent did not
 * allow it. The log sink queues request lines; FrameEnd first follows the consent phase, then
 * empties the queue and judges it, the native slots and the app-open manager, in that order. The
 * first hit is kept until TakeViolation fetches it.
 */
#include "tests/monkey/ad_watch.h"

#include <cstdio>

#include "ads/add_native_control.h"
#include "ads/app_open_ad_manager.h"
#include "ads/gdpr_script.h"
#include "ads/native_ads_loader.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace monkey {
namespace {

// Lines that only follow a request of a mobile ad.
bool IsRequestLine(std::string_view line) {
  if (line.starts_with("app-open: loading tier")) return true;
  if (!line.starts_with("native ads: ")) return false;
  return line.find(" paid ") != std::string_view::npos || line.find(" failed") != std::string_view::npos;
}

const char* Prefix(platform::LogLevel level) {
  switch (level) {
    case platform::LogLevel::Info: return "[info] ";
    case platform::LogLevel::Warning: return "[warn] ";
    case platform::LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

AdWatch::AdWatch() {
  platform::Log::SetSink([this](platform::LogLevel level, std::string_view message) {
    std::FILE* out = level == platform::LogLevel::Info ? stdout : stderr;
    std::fprintf(out, "%s%.*s\n", Prefix(level), static_cast<int>(message.size()), message.data());
    if (!IsRequestLine(message)) return;
    std::lock_guard lock(mutex_);
    requestLines_.emplace_back(message);
  });
}

// The sink captures this object, so it is removed before the members it uses are gone.
AdWatch::~AdWatch() { platform::Log::SetSink(nullptr); }

void AdWatch::ReadPhase() {
  if (!flow_) {
    // The loading overlay of the launch carries the one flow that runs.
    platform::Engine::Current().ForEachRoot([this](const platform::GameObject& root) {
      if (flow_) return;
      for (GDPRScript* flow : root.GetComponentsInChildren<GDPRScript>(true))
        if (flow->checkInit) flow_ = platform::Handle<GDPRScript>(flow);
    });
  }
  if (const GDPRScript* flow = flow_.Get()) {
    if (flow->CurrentPhase() == GDPRScript::Phase::AdsStarted) allowed_ = true;
    if (flow->CurrentPhase() == GDPRScript::Phase::NoAds) noAds_ = true;
  }
}

void AdWatch::FrameEnd() {
  // The phase is read before the lines are judged, so a request in the very frame that brings
  // consent passes. Once either outcome is known it is not read again.
  if (!allowed_ && !noAds_) ReadPhase();
  std::vector<std::string> lines;
  {
    // The queue is emptied even when its lines go unused, so old requests neither pile up nor get
    // judged against a later phase.
    std::lock_guard lock(mutex_);
    lines.swap(requestLines_);
  }
  if (AdsAllowed() || seen_) return;
  const std::string when = noAds_ ? "in a launch whose consent step allowed no ads" : "before consent allowed ads";
  if (!lines.empty()) {
    violation_ = "'" + lines.front() + "' " + when;
  } else if (const auto* control = Scrips::V2::AddNativeControl::Instance()) {
    if (const auto* loader = control->GetComponent<NativeAdsLoader>())
      for (const InfoNative& slot : loader->InfoNatives())
        if (slot.NativeAdLoaded && violation_.empty())
          violation_ = "native slot " + slot.IdNative + " holds a loaded ad " + when;
  }
  const AppOpenAdManager& appOpen = AppOpenAdManager::Instance();
  if (violation_.empty() && (appOpen.IsAdAvailable() || appOpen.IsShowingAd()))
    violation_ = std::string("an app-open ad is ") + (appOpen.IsShowingAd() ? "on screen " : "loaded ") + when;
  // Stays set after TakeViolation, which ends the checks for this launch.
  seen_ = !violation_.empty();
}

std::string AdWatch::TakeViolation() {
  std::string v = std::move(violation_);
  // A moved-from string has no guaranteed content, so it is emptied explicitly.
  violation_.clear();
  return v;
}

}  // namespace monkey
