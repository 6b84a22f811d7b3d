/*
 * Prints absent revenue as "none", which keeps it apart from a reported 0.
 */
#include "platform/sdk/mediation_ad_info.h"

#include <sstream>

namespace platform::sdk {

std::string MediationAdInfo::Describe() const {
  std::ostringstream out;
  // The default six digits would cut 0.01234567 to 0.0123457.
  out.precision(10);
  out << "adUnit=" << adUnit << " network=" << adNetwork << " instance=" << instanceName << " (" << instanceId
      << ") auction=" << auctionId << " country=" << country << " revenue=";
  if (revenue)
    out << *revenue;
  else
    out << "none";
  out << " precision=" << precision;
  return out.str();
}

}  // namespace platform::sdk
