/*
 * Works out the value of a paid impression once and hands the same number to both services, so
 * their totals can be compared. The ad itself supplies only the source details; the amount and
 * currency come from the paid report. No state is kept, so each call sends a new pair of records.
 */
#include "ads/native_ad_revenue.h"

#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/sdk/mobile_ads_sdk.h"
#include "platform/sdk/revenue_text.h"
#include "platform/sdk/sdk_services.h"

// 2500000 micro-units give 2.5. 1500 give about 0.001500000013, the nearest float to 0.0015, and
// widening keeps that difference.
double NativeAdRevenueValue(const platform::sdk::AdValue& value) {
  // Single precision first: the revenue has always been reported that way,
  // and dashboards compare against it.
  return static_cast<double>(static_cast<float>(value.valueMicros) / 1000000.f);
}

void ReportNativeAdRevenue(const platform::sdk::NativeAd& ad, const platform::sdk::AdValue& adValue) {
  namespace sdk = platform::sdk;
  const double value = NativeAdRevenueValue(adValue);
  const sdk::ResponseInfo info = ad.GetResponseInfo();
  // Without a loaded adapter both source fields are empty strings, and the event is still sent.
  const std::string sourceName = info.loadedAdapter ? info.loadedAdapter->adSourceName : std::string();
  const std::string sourceId = info.loadedAdapter ? info.loadedAdapter->adSourceId : std::string();

  sdk::SdkServices& services = sdk::SdkServices::Of(platform::Engine::Current());
  const std::string platformWord = services.MobileAds().Name();
  services.Analytics().LogEvent("ad_impression", std::vector<sdk::AnalyticsParameter>{
                                                     {"ad_platform", platformWord},
                                                     {"value", value},
                                                     {"ad_source", sourceName},
                                                     {"ad_unit_name", sourceId},
                                                     {"ad_format", "Native Ads"},
                                                     {"currency", adValue.currencyCode},
                                                 });
  sdk::AttributionAdRevenue revenue;
  revenue.monetizationNetwork = platformWord;
  revenue.mediationNetwork = sdk::MediationNetworkId::MobileAdsSdk;
  revenue.revenue = value;
  revenue.currencyCode = adValue.currencyCode;
  // Value and currency go out twice, in the record and as extra parameters, where the number has
  // to be text.
  services.Attribution().LogAdRevenue(
      revenue, {{"ad_platform", platformWord}, {"value", sdk::RevenueText(value)}, {"currency", adValue.currencyCode}});
}
