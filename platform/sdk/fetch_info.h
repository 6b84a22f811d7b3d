#pragma once
// What the remote-configuration service knows about its last fetch.
#include <optional>

#include "platform/core/local_clock.h"

namespace platform::sdk {

struct FetchInfo {
  enum class Status { Success, Failure, Pending };
  enum class FailureReason { None, Error, Throttled, NotFetched };

  Status lastFetchStatus = Status::Failure;
  FailureReason failureReason = FailureReason::NotFetched;
  std::optional<LocalDateTime> throttledEndTime;
  std::optional<LocalDateTime> fetchTime;  // of the last successful fetch
};

}  // namespace platform::sdk
