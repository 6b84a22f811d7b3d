/*
 * Converts a cup record to JSON text and back.
 */
#include "collection/info_cup.h"

#include "platform/json/json_record.h"

namespace Scrips::V2 {

std::string InfoCupToJson(const InfoCup& cup) { return platform::json::Write(cup); }

bool InfoCupFromJson(const std::string& text, InfoCup& out) {
  // Filled apart from `out`, so a failed read cannot leave it half changed.
  InfoCup parsed;
  if (!platform::json::Read(text, parsed, "cup record")) return false;
  out = std::move(parsed);
  return true;
}

}  // namespace Scrips::V2
