#pragma once
// The revenue of one paid native-ad impression, sent to the analytics
// service ("ad_impression", straight to the service, not through the
// helper's name rules) and to the attribution service as ad revenue.
namespace platform::sdk {
class NativeAd;
struct AdValue;
}  // namespace platform::sdk

// The value in currency units as it is reported: micro-units divided in
// single precision, then widened.
double NativeAdRevenueValue(const platform::sdk::AdValue& value);
void ReportNativeAdRevenue(const platform::sdk::NativeAd& ad, const platform::sdk::AdValue& value);
