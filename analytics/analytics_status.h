#pragma once
// How far the analytics helper has got with the service. The numbers are
// fixed: they are the values the helper's callbacks report.
#include <cstdint>

enum class AnalyticsStatus : int32_t {
  UnAvailable = 0,
  Checking = 1,
  Available = 2,
  Initialing = 3,
  Initialized = 4,
  Getting = 5,
  Completed = 6,
  Faulted = 7,
  Canceled = 8,
  TimeOut = 9,
  NoInternet = 10,
  UnkownError = 11,
};

const char* ToString(AnalyticsStatus status);
