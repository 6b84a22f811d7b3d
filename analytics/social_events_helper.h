#pragma once
// The app's helper for the social SDK's app events. The SDK is in the
// build, but this app sends it nothing: each operation only builds its
// parameters.
#include <string>

#include "platform/core/component.h"

class SocialEventsHelper : public platform::Component {
 public:
  // The last one created, or nullptr.
  static SocialEventsHelper* Instance() { return instance.Get(); }

  std::string social_app_id;

  void LogVideoads_Event(int count_ads);
  void LogInter_Event(int count_ads);
  void LogBanner_Event(int count_ads);

  void Awake() override;

 private:
  static inline platform::Handle<SocialEventsHelper> instance;
};
