#pragma once
// The app's helper for the social SDK's app events. The SDK is in the
// build, but this app sends it nothing: each operation only builds its
// parameters.
#include <string>

#include "core/one_instance.h"
#include "platform/core/component.h"

class SocialEventsHelper
    : public Scrips::GameManagement::OneInstance<SocialEventsHelper, Scrips::GameManagement::InstanceRule::NewestWins> {
 public:
  std::string social_app_id;

  void LogVideoads_Event(int count_ads);
  void LogInter_Event(int count_ads);
  void LogBanner_Event(int count_ads);
};
