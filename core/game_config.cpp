/*
 * Answers static queries from the registered GameConfig; each goes through Registered and checks
 * for null before reading a field.
 */
#include "core/game_config.h"

#include "platform/core/game_object.h"
#include "platform/log/log.h"

namespace {

// `what` only names the query in the warning, which is logged again on every call while no config
// is registered.
const GameConfig* Registered(const char* what) {
  const GameConfig* config = GameConfig::Instance();
  if (!config) platform::Log::Warn("GameConfig: none in the scene; ", what, " reads as the default");
  return config;
}

}  // namespace

bool GameConfig::IsNoAds() {
  const GameConfig* config = Registered("IsNoAds");
  return config && config->isNoAds;
}

bool GameConfig::IsCheat() {
  const GameConfig* config = Registered("IsCheat");
  return config && config->isCheat;
}

platform::Color GameConfig::GetColorHideOrShow(bool isShow) {
  const GameConfig* config = Registered("GetColorHideOrShow");
  if (!config) return platform::Color::White();
  return isShow ? config->colorShow : config->colorHide;
}
