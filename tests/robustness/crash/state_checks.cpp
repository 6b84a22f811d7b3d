/*
 * Compares snapshots of the saved state pairwise: start of the run against the kill, then the kill
 * against the restart. Both entry points test the folder itself first, then the cup count, then
 * that older records kept their text, and last the records or pictures one by one. Nothing returns
 * early and the list is only appended to, so one fault can add several lines and one list can
 * serve both calls.
 */
#include "tests/robustness/crash/state_checks.h"

#include <set>

#include <nlohmann/json.hpp>

namespace robustness {
namespace {

std::string RecordKey(int k) { return "InfoCupData_" + std::to_string(k); }
std::string AvatarKey(int k) { return "AvatarCupData_" + std::to_string(k); }

void CheckFolder(const SavedState& state, const std::string& when, Failures& failures) {
  if (state.HasFileContaining(".corrupt")) failures.push_back(when + ": the store was moved aside as corrupt");
  if (!state.storeOpened) failures.push_back(when + ": the store does not open: " + state.storeProblem);
  for (const auto& [name, decodes] : state.pictures)
    if (!decodes) failures.push_back(when + ": " + name + " is not a whole picture");
}

// The records below `count` of `a` are in `b` unchanged.
void CheckKept(const SavedState& a, const SavedState& b, int count, const std::string& when, Failures& failures) {
  // Texts are compared as optionals, so a key missing from both snapshots counts as unchanged.
  for (int k = 0; k < count; ++k)
    for (const std::string& key : {RecordKey(k), AvatarKey(k)})
      if (a.Text(key) != b.Text(key)) failures.push_back(when + ": " + key + " changed or went missing");
}

}  // namespace

void CheckAfterKill(const SavedState& before, const SavedState& atKill, int minCups, int maxCups, Failures& failures) {
  CheckFolder(atKill, "after the kill", failures);
  const int cups = atKill.Cups();
  // With bounds 2 and 3, four cups read "4 cups saved, expected 2 to 3"; equal bounds print one
  // number.
  if (cups < minCups || cups > maxCups)
    failures.push_back("after the kill: " + std::to_string(cups) + " cups saved, expected " + std::to_string(minCups) +
                       (maxCups != minCups ? " to " + std::to_string(maxCups) : std::string()));
  if (cups < before.Cups()) failures.push_back("after the kill: cups saved before it were lost");
  CheckKept(before, atKill, before.Cups(), "after the kill", failures);
  for (int k = 0; k < cups; ++k) {
    const auto record = atKill.Text(RecordKey(k));
    // With exceptions off, broken text parses to a discarded value and a missing record becomes
    // null; neither is an object, so both fail the test below.
    const auto json = record ? nlohmann::json::parse(*record, nullptr, false) : nlohmann::json();
    if (!json.is_object() || !json.contains("nameCup") || !json.contains("listDropUsed"))
      failures.push_back("after the kill: record " + std::to_string(k) + " is not a whole cup record");
    const auto picture = atKill.Text(AvatarKey(k));
    if (!picture || !picture->starts_with("avatar_"))
      failures.push_back("after the kill: record " + std::to_string(k) + " has no picture name");
  }
}

void CheckAfterRestart(const SavedState& atKill, const SavedState& after, Failures& failures) {
  CheckFolder(after, "after the restart", failures);
  // Asked only here: a kill may leave a temporary file behind, and the next launch is what clears
  // it.
  if (after.HasFileEnding(".tmp")) failures.push_back("after the restart: a temporary file is left in the folder");
  const int cups = atKill.Cups();
  if (after.Cups() != cups + 1)
    failures.push_back("after the restart: " + std::to_string(after.Cups()) + " cups saved, expected " +
                       std::to_string(cups + 1));
  CheckKept(atKill, after, cups, "after the restart", failures);
  std::set<std::string> older;
  for (int k = 0; k < cups; ++k) {
    const std::string name = atKill.Text(AvatarKey(k)).value_or("");
    older.insert(name);
    const auto was = atKill.pictures.find(name);
    const auto now = after.pictures.find(name);
    // Only a picture that decoded at the kill can be lost by the restart; one already missing or
    // broken then is not reported again here.
    if (was != atKill.pictures.end() && was->second && (now == after.pictures.end() || !now->second))
      failures.push_back("after the restart: the picture " + name + " of record " + std::to_string(k) + " was lost");
  }
  // Records count from zero, so with two cups at the kill the new one is record 2.
  const std::string fresh = after.Text(AvatarKey(cups)).value_or("");
  if (older.count(fresh))
    failures.push_back("after the restart: the new cup took the picture name " + fresh + " of an older one");
  const auto picture = after.pictures.find(fresh);
  if (picture == after.pictures.end() || !picture->second)
    failures.push_back("after the restart: the new cup's picture '" + fresh + "' did not land");
}

}  // namespace robustness
