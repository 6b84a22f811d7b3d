/*
 * Turns the reports of a mediation SDK into one flat list of text lines. The constructor
 * subscribes a handler to each report, and as the SDK emits, the handlers append to the shared
 * lines list in arrival order; impressions and rewards are also kept whole. Take hands the lines
 * over and starts a new stretch. The handlers hold a pointer to the recorder and are not
 * unsubscribed, so it must stay alive and in place for as long as the SDK can emit.
 */
#include "mediation_report_recorder.h"

using namespace platform::sdk;

namespace sdk_test {

MediationReportRecorder::MediationReportRecorder(MediationSdk& sdk, bool withLegacy) {
  auto& r = sdk.Reports();
  // Builds a handler that appends a fixed line. The inner lambda takes any arguments and ignores
  // them, so one helper fits reports of different signatures. It owns a copy of the text, which
  // therefore outlives this constructor.
  auto note = [this](std::string line) { return [this, line](auto&&...) { lines.push_back(line); }; };
  r.initializationCompleted.Subscribe(note("init"));
  r.impressionDataReady.Subscribe([this](const MediationImpression& imp) {
    impressions.push_back(imp);
    lines.push_back("impression:" + imp.adUnit);
  });
  auto& i = r.interstitial;
  i.ready.Subscribe(note("interstitial.ready"));
  // Failures carry their code in the line, so a test can tell one cause from another without a
  // separate list.
  i.loadFailed.Subscribe(
      [this](const MediationError& e) { lines.push_back("interstitial.loadFailed:" + std::to_string(e.code)); });
  i.opened.Subscribe(note("interstitial.opened"));
  i.showSucceeded.Subscribe(note("interstitial.showSucceeded"));
  i.showFailed.Subscribe([this](const MediationError& e, const MediationAdInfo&) {
    lines.push_back("interstitial.showFailed:" + std::to_string(e.code));
  });
  i.clicked.Subscribe(note("interstitial.clicked"));
  i.closed.Subscribe(note("interstitial.closed"));
  auto& v = r.rewarded;
  v.available.Subscribe(note("rewarded.available"));
  v.unavailable.Subscribe(note("rewarded.unavailable"));
  v.opened.Subscribe(note("rewarded.opened"));
  v.started.Subscribe(note("rewarded.started"));
  v.ended.Subscribe(note("rewarded.ended"));
  v.rewarded.Subscribe([this](const MediationPlacement& p, const MediationAdInfo&) {
    rewards.push_back(p);
    lines.push_back("rewarded.rewarded:" + p.name);
  });
  v.showFailed.Subscribe([this](const MediationError& e, const MediationAdInfo&) {
    lines.push_back("rewarded.showFailed:" + std::to_string(e.code));
  });
  v.clicked.Subscribe(
      [this](const MediationPlacement& p, const MediationAdInfo&) { lines.push_back("rewarded.clicked:" + p.name); });
  v.closed.Subscribe(note("rewarded.closed"));
  auto& b = r.banner;
  b.loaded.Subscribe(note("banner.loaded"));
  b.loadFailed.Subscribe(note("banner.loadFailed"));
  b.clicked.Subscribe(note("banner.clicked"));
  b.screenPresented.Subscribe(note("banner.screenPresented"));
  b.screenDismissed.Subscribe(note("banner.screenDismissed"));
  b.leftApplication.Subscribe(note("banner.leftApplication"));
  // Without the flag, an event that is reported in both forms shows up once, which keeps expected
  // sequences short.
  if (!withLegacy) return;
  auto& li = r.legacy.interstitial;
  li.ready.Subscribe(note("legacy.interstitial.ready"));
  li.opened.Subscribe(note("legacy.interstitial.opened"));
  li.showSucceeded.Subscribe(note("legacy.interstitial.showSucceeded"));
  li.closed.Subscribe(note("legacy.interstitial.closed"));
  auto& lv = r.legacy.rewarded;
  lv.availabilityChanged.Subscribe(
      [this](bool a) { lines.push_back(std::string("legacy.rewarded.availability:") + (a ? "1" : "0")); });
  lv.opened.Subscribe(note("legacy.rewarded.opened"));
  lv.started.Subscribe(note("legacy.rewarded.started"));
  lv.ended.Subscribe(note("legacy.rewarded.ended"));
  lv.rewarded.Subscribe([this](const MediationPlacement& p) { lines.push_back("legacy.rewarded.rewarded:" + p.name); });
  lv.closed.Subscribe(note("legacy.rewarded.closed"));
  r.legacy.impressionSuccess.Subscribe(note("legacy.impression"));
}

// The swap leaves lines empty without copying. Only the lines start afresh: impressions and
// rewards keep growing over the life of the recorder.
std::vector<std::string> MediationReportRecorder::Take() {
  std::vector<std::string> out;
  out.swap(lines);
  return out;
}

}  // namespace sdk_test
