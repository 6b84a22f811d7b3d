/*
 * Builds one-line descriptions of a mediated ad and of an impression, as key=value pairs in a
 * fixed order, with amounts formatted by RevenueText.
 */
#include "platform/sdk/mediation_sdk.h"

#include <sstream>

#include "platform/sdk/revenue_text.h"

namespace platform::sdk {

std::string MediationAdInfo::Describe() const {
  std::ostringstream out;
  out << "adUnit=" << adUnit << " network=" << adNetwork << " instance=" << instanceName << " (" << instanceId
      << ") auction=" << auctionId << " country=" << country << " revenue=";
  // Tests whether a revenue is present, not its amount, so 0 still goes through RevenueText and
  // only an absent one prints "none".
  out << (revenue ? RevenueText(*revenue) : "none");
  out << " precision=" << precision;
  return out.str();
}

std::string MediationImpression::Describe() const {
  std::ostringstream out;
  out << "adUnit=" << adUnit << " network=" << adNetwork << " instance=" << instanceName << " (" << instanceId
      << ") placement=" << placement << " auction=" << auctionId << " country=" << country << " revenue=";
  out << (revenue ? RevenueText(*revenue) : "none");
  out << " lifetimeRevenue=";
  out << (lifetimeRevenue ? RevenueText(*lifetimeRevenue) : "none");
  out << " precision=" << precision;
  return out.str();
}

}  // namespace platform::sdk
