#include "analytics/social_events_helper.h"

#include <map>

namespace {

// What an app event would carry; nothing sends it.
std::map<std::string, int> CountParameters(int count_ads) { return {{"count_ads", count_ads}}; }

}  // namespace

void SocialEventsHelper::LogVideoads_Event(int count_ads) { (void)CountParameters(count_ads); }
void SocialEventsHelper::LogInter_Event(int count_ads) { (void)CountParameters(count_ads); }
void SocialEventsHelper::LogBanner_Event(int count_ads) { (void)CountParameters(count_ads); }
