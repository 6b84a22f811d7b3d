/*
 * Puts the summary together from the run's result, the state dump and the frame times. The dump is
 * read through small lookups that treat a missing key or a value of another type as nothing, so
 * that figure prints as zero and the other lines still come out.
 */
#include "app/autoplay_summary.h"

#include <cstdio>

namespace app {

namespace {

using platform::script::Json;

// Goes one key deeper per step and gives null as soon as a step is not an object or lacks the key.
// The result points into the dump and lives no longer than it.
const Json* Find(const Json& dump, std::initializer_list<const char*> path) {
  const Json* at = &dump;
  for (const char* key : path) {
    if (!at->is_object() || !at->contains(key)) return nullptr;
    at = &(*at)[key];
  }
  return at;
}

size_t ListSize(const Json& dump, std::initializer_list<const char*> path) {
  const Json* list = Find(dump, path);
  return list && list->is_array() ? list->size() : 0;
}

// Files of the data folder whose names start and end as given.
size_t Files(const Json& dump, const std::string& prefix, const std::string& suffix) {
  size_t n = 0;
  if (const Json* files = Find(dump, {"files"}); files && files->is_array())
    for (const Json& f : *files) {
      const std::string name = f.value("name", "");
      // The length test comes first: without it name.size() - suffix.size() could wrap below zero,
      // and prefix and suffix could share characters.
      if (name.size() >= prefix.size() + suffix.size() && name.compare(0, prefix.size(), prefix) == 0 &&
          name.compare(name.size() - suffix.size(), suffix.size(), suffix) == 0)
        ++n;
    }
  return n;
}

std::string Format(const char* format, auto... values) {
  char line[256];
  // The values travel as C varargs, so strings are passed as c_str(); a line is cut at 255
  // characters.
  std::snprintf(line, sizeof line, format, values...);
  return line;
}

}  // namespace

std::string AutoplaySummary(const AutoplayRun& run, const Json& dump, const FrameTimeRecorder::Figures& frames) {
  int records = 0;
  if (const Json* cups = Find(dump, {"prefs", "cupIndex"}); cups && cups->is_number_integer())
    records = cups->get<int>();
  size_t impressions = 0;
  if (const Json* events = Find(dump, {"analytics", "events"}); events && events->is_array())
    for (const Json& e : *events)
      if (e.is_string() && e.get<std::string>() == "ad_impression") ++impressions;
  double gameSeconds = 0;
  if (const Json* t = Find(dump, {"time", "scaled"}); t && t->is_number()) gameSeconds = t->get<double>();

  std::string out = Format("autoplay %s after %zu steps\n", run.exitCode == 0 ? "passed" : "FAILED", run.steps);
  out += Format("  saved: %d cup records, %zu pictures\n", records, Files(dump, "avatar_", ".png"));
  out += Format("  sent: %zu analytics events (%zu ad impressions), %zu attribution events\n",
                ListSize(dump, {"analytics", "events"}), impressions, ListSize(dump, {"attribution", "events"}));
  out += Format(
      "  frames: %zu in %.0f s of game time, %.1f s of work; frame time median %.2f ms, "
      "99th percentile %.2f ms, slowest %.1f ms\n",
      frames.frames, gameSeconds, frames.totalSeconds, frames.medianMs, frames.p99Ms, frames.worstMs);
  // Every avatar_ picture is also among all the .png files, so the difference cannot wrap: 12
  // files with 5 pictures give 7.
  out += Format("  screenshots: %zu in %s\n", Files(dump, "", ".png") - Files(dump, "avatar_", ".png"),
                run.outputFolder.c_str());
  return out;
}

}  // namespace app
