/*
 * Judges what a life left on disk, from two snapshots of the saved state and from walks over the
 * folders themselves. Problems are gathered rather than thrown, and an empty list means none was
 * found. CheckFolderAfterLife goes from the store as a whole to the cups held before, the cups
 * seen saved during the life, each record with its picture, and last the outside folder.
 * StrayEntries looks only at the top level of the data folder.
 */
#include "tests/monkey/folder_checks.h"

#include <filesystem>
#include <regex>

#include <nlohmann/json.hpp>

namespace fs = std::filesystem;

namespace monkey {
namespace {

std::string RecordKey(int k) { return "InfoCupData_" + std::to_string(k); }
std::string AvatarKey(int k) { return "AvatarCupData_" + std::to_string(k); }

// Everything the game writes into its folder: the store and its journal
// files, the log and its previous file, the simulated SDKs' files, the
// cup pictures, the painted art kept for later launches, and their temporary
// files (a kill may leave one).
const std::regex& GameFiles() {
  // Built on the first call and kept, since compiling a regex is slow. The whole name has to
  // match: "prefs.db-wal" and "avatar_12.png.tmp" pass, "prefs.db.bak" does not.
  static const std::regex files(
      R"((prefs\.db(-wal|-shm|-journal)?|fizzmug\.log(\.1)?|analytics\.jsonl|attribution\.jsonl|)"
      R"(notifications\.json|consent\.json|remote_config\.json|avatar_[0-9]+\.png(\.tmp)?|)"
      R"(painted_[a-z]+_[0-9a-f]{16}\.cache(\.tmp)?))");
  return files;
}

}  // namespace

std::vector<Problem> StrayEntries(const std::string& dataFolder) {
  std::vector<Problem> problems;
  std::error_code ec;
  for (auto it = fs::directory_iterator(dataFolder, ec); !ec && it != fs::directory_iterator(); it.increment(ec)) {
    const std::string name = it->path().filename().string();
    // Links are tested first because is_regular_file follows them: a link to a plain file, under a
    // name the game uses, would pass the other two tests.
    if (it->is_symlink(ec))
      problems.push_back({"outside-write", "the data folder holds a link: " + name});
    else if (!it->is_regular_file(ec))
      problems.push_back({"stray-file", "the data folder holds a folder: " + name});
    else if (!std::regex_match(name, GameFiles()))
      problems.push_back({"stray-file", "the data folder holds a file the game does not write: " + name});
  }
  return problems;
}

std::vector<Problem> CheckFolderAfterLife(const robustness::SavedState& before, const robustness::SavedState& after,
                                          const std::map<int, SavedCup>& saved, const std::string& outsideFolder) {
  std::vector<Problem> problems;
  if (!after.storeOpened) problems.push_back({"store-damaged", "the store does not open: " + after.storeProblem});
  if (after.HasFileContaining(".corrupt")) problems.push_back({"store-damaged", "the store was moved aside"});
  const int cups = after.Cups();
  if (cups < before.Cups())
    problems.push_back(
        {"cup-lost", "the saved-cup count fell from " + std::to_string(before.Cups()) + " to " + std::to_string(cups)});
  // Runs over the old count only, so a cup added by this life is not compared: with 2 cups before
  // and 3 after, 0 and 1 must be unchanged and 2 is new. A key that is absent differs from one
  // that holds empty text.
  for (int k = 0; k < before.Cups(); ++k)
    for (const std::string& key : {RecordKey(k), AvatarKey(k)})
      if (before.Text(key) != after.Text(key)) problems.push_back({"cup-lost", key + " changed or went missing"});
  // These cups may be newer than the first snapshot, so the loop above can't vouch for them.
  for (const auto& [k, cup] : saved)
    if (after.Text(RecordKey(k)).value_or("") != cup.record || after.Text(AvatarKey(k)).value_or("") != cup.avatar)
      problems.push_back({"cup-lost", "saved cup " + std::to_string(k) + " is not in the store as it was saved"});
  for (int k = 0; k < cups; ++k) {
    const auto text = after.Text(RecordKey(k));
    // With exceptions off, broken text parses to a discarded value, and an absent key gives null.
    // Neither is an object, so both are reported as not whole instead of ending the check.
    const nlohmann::json record = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    const bool whole = record.is_object() && record["nameCup"].is_string() &&
                       !record["nameCup"].get<std::string>().empty() && record["listDropUsed"].is_array() &&
                       !record["listDropUsed"].empty();
    if (!whole) {
      // Such a record has no picture either; one finding says it.
      problems.push_back({"record-incomplete", RecordKey(k) + " is not a whole cup: " + text.value_or("")});
      continue;
    }
    const std::string picture = after.Text(AvatarKey(k)).value_or("");
    const auto decoded = after.pictures.find(picture);
    // A name the snapshot doesn't know and a picture marked as not whole are the same finding.
    if (decoded == after.pictures.end() || !decoded->second)
      problems.push_back({"picture-missing", "saved cup " + std::to_string(k) + " names the picture '" + picture +
                                                 "', which is not a whole picture in the folder"});
  }
  std::error_code ec;
  // Directories themselves are passed over, so the life's empty folders may stay; whatever else
  // lies at any depth is reported.
  for (auto it = fs::recursive_directory_iterator(outsideFolder, ec); !ec && it != fs::recursive_directory_iterator();
       it.increment(ec))
    if (!it->is_directory(ec))
      problems.push_back({"outside-write", "written outside the data folder: " + it->path().string()});
  return problems;
}

}  // namespace monkey
