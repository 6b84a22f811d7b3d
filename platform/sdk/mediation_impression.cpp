/*
 * Tests the two optional amounts separately, so either can print "none" beside a number for the
 * other; ab, segmentName, encryptedCpm and conversionValue are left out.
 */
#include "platform/sdk/mediation_impression.h"

#include <sstream>

namespace platform::sdk {

std::string MediationImpression::Describe() const {
  std::ostringstream out;
  // Ten significant digits keep 1234.56789 whole; the default six would print 1234.57.
  out.precision(10);
  out << "adUnit=" << adUnit << " network=" << adNetwork << " instance=" << instanceName << " (" << instanceId
      << ") placement=" << placement << " auction=" << auctionId << " country=" << country << " revenue=";
  if (revenue)
    out << *revenue;
  else
    out << "none";
  out << " lifetimeRevenue=";
  if (lifetimeRevenue)
    out << *lifetimeRevenue;
  else
    out << "none";
  out << " precision=" << precision;
  return out.str();
}

}  // namespace platform::sdk
