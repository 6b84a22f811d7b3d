#pragma once
// Where a loaded mobile ad came from: the response and the adapter (ad source)
// that filled it. The game reports the ad source's name and id with revenue.
#include <cstdint>
#include <optional>
#include <string>

namespace platform::sdk {

struct ResponseInfo {
  struct Adapter {
    std::string adSourceId;
    std::string adSourceName;
    std::string adSourceInstanceId;
    std::string adSourceInstanceName;
    std::string adapterClassName;
    int64_t latencyMillis = 0;
  };

  std::string responseId;
  std::string mediationAdapterClassName;
  std::optional<Adapter> loadedAdapter;

  // One line for the debug log.
  std::string Describe() const {
    std::string text = "response " + responseId + " via " + mediationAdapterClassName;
    if (loadedAdapter) text += ", ad source " + loadedAdapter->adSourceName + " (" + loadedAdapter->adSourceId + ")";
    return text;
  }
};

}  // namespace platform::sdk
