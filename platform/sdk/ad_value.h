#pragma once
// The money one mobile-ads impression earned, in millionths of a currency unit.
#include <cstdint>
#include <string>

namespace platform::sdk {

struct AdValue {
  enum class Precision { Unknown, Estimated, PublisherProvided, Precise };

  int64_t valueMicros = 0;
  std::string currencyCode;  // ISO 4217, e.g. "USD"
  Precision precision = Precision::Unknown;
};

inline const char* ToString(AdValue::Precision p) {
  switch (p) {
    case AdValue::Precision::Unknown:
      return "unknown";
    case AdValue::Precision::Estimated:
      return "estimated";
    case AdValue::Precision::PublisherProvided:
      return "publisher_provided";
    case AdValue::Precision::Precise:
      return "precise";
  }
  return "unknown";
}

}  // namespace platform::sdk
