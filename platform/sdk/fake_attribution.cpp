/*
 * Turns event and revenue calls into log entries; neither looks at whether StartSdk was called.
 */
#include "platform/sdk/fake_attribution.h"

namespace platform::sdk {

nlohmann::json FakeAttribution::ToJson(const AttributionParams& params) {
  nlohmann::json out = nlohmann::json::array();
  // Pairs stay arrays rather than object members, so order and repeated keys survive.
  for (const auto& [k, v] : params) out.push_back(nlohmann::json::array({k, v}));
  return out;
}

void FakeAttribution::SendEvent(const std::string& name, const AttributionParams& parameters) {
  calls_.Record("SendEvent", nlohmann::json::array({name, ToJson(parameters)}));
}

void FakeAttribution::LogAdRevenue(const AttributionAdRevenue& revenue, const AttributionParams& additional) {
  // Revenue stays a JSON number, so 0.5 compares as 0.5, not as text; the additional parameters
  // are the fifth, nested element.
  calls_.Record("LogAdRevenue", nlohmann::json::array({revenue.monetizationNetwork, ToString(revenue.mediationNetwork),
                                                       revenue.currencyCode, revenue.revenue, ToJson(additional)}));
}

}  // namespace platform::sdk
