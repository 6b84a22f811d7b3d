/*
 * Reads the level data from JSON; a failed read returns a fresh DataGame, so half-filled data
 * never gets out.
 */
#include "classic/data_game.h"

#include "platform/json/json_record.h"
#include "platform/log/log.h"

DataGame DataGame::FromJson(std::string_view text) {
  DataGame data;
  if (!platform::json::Read(text, data, "classic level data")) {
    platform::Log::Error("classic: the level data cannot be read; the mode has no levels");
    return DataGame{};
  }
  return data;
}
