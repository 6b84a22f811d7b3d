/*
 * Reads the store and the data folder the game has open and puts into words what is wrong with a
 * saved cup, with empty text for nothing wrong. One key holds the count, and each cup has a record
 * and a picture name under keys that end in its index, from 0 up. The folder search turns this
 * round and looks for files that none of those names account for.
 */
#include "tests/monkey/promises.h"

#include <filesystem>
#include <set>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/files/data_folder.h"
#include "platform/store/key_value_store.h"

namespace monkey {
namespace {

// A record's fields but its picture name, for telling the same cup saved twice.
nlohmann::json WithoutPicture(const std::string& text) {
  // With exceptions off, text that does not parse gives a discarded value, which is no object and
  // skips the erase.
  nlohmann::json r = nlohmann::json::parse(text, nullptr, false);
  if (r.is_object()) r.erase("avatar");
  return r;
}

}  // namespace

int SavedCups(platform::Engine& engine) { return engine.Store().GetInt("cupIndex", 0); }

std::string RecordText(platform::Engine& engine, int index) {
  return engine.Store().GetString("InfoCupData_" + std::to_string(index));
}

std::string PictureName(platform::Engine& engine, int index) {
  return engine.Store().GetString("AvatarCupData_" + std::to_string(index));
}

std::string RecordProblem(platform::Engine& engine, int index) {
  const std::string text = RecordText(engine, index);
  const nlohmann::json r = nlohmann::json::parse(text, nullptr, false);
  if (!r.is_object()) return "is not a cup record: '" + text + "'";
  if (!r.contains("nameCup") || !r["nameCup"].is_string() || r["nameCup"].get<std::string>().empty())
    return "has no cup: " + text;
  const nlohmann::json& drops = r["listDropUsed"];
  if (!drops.is_array() || drops.empty()) return "has no pours: " + text;
  for (const auto& n : drops)
    if (!n.is_number_integer() || n.get<int>() <= 0) return "has a pour of no drops: " + text;
  // Only the lengths are compared: three pours need three colours, whatever the entries hold.
  if (!r["listWaterColors"].is_array() || r["listWaterColors"].size() != drops.size())
    return "has not one colour per pour: " + text;
  return "";
}

std::string PictureProblem(platform::Engine& engine, int index) {
  const std::string picture = PictureName(engine, index);
  if (picture.empty()) {
    // A cup saved twice is the usual way to one without a picture.
    const nlohmann::json mine = WithoutPicture(RecordText(engine, index));
    // Only earlier cups are searched and the first match is named: if cups 2 and 4 hold the same
    // drink, cup 4 is reported as cup 2 again.
    for (int k = 0; k < index; ++k)
      if (WithoutPicture(RecordText(engine, k)) == mine)
        return "names no picture; it is saved cup " + std::to_string(k) + " again";
    return "names no picture";
  }
  // With an error code, a failed lookup answers false and does not throw.
  std::error_code ec;
  if (!std::filesystem::is_regular_file(engine.Files().FullPath(picture), ec))
    return "names the picture " + picture + ", which is not in the folder";
  return "";
}

std::vector<std::string> UnnamedPictures(platform::Engine& engine) {
  std::set<std::string> named;
  const int cups = SavedCups(engine);
  for (int k = 0; k < cups; ++k) named.insert(PictureName(engine, k));
  std::vector<std::string> unnamed;
  // The record test applies to the avatar_ pictures alone; a .tmp file is listed whatever the rest
  // of its name.
  for (const auto& file : engine.Files().List())
    if ((file.name.starts_with("avatar_") && file.name.ends_with(".png") && !named.count(file.name)) ||
        file.name.ends_with(".tmp"))
      unnamed.push_back(file.name);
  return unnamed;
}

}  // namespace monkey
