#pragma once
namespace platform::sdk {

// How a fetch task ended. The game decides by FetchInfo, not by this.
enum class FetchTaskState { Completed, Faulted, Canceled };

}  // namespace platform::sdk
