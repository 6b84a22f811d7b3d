/*
 * Converts between reachability values and the words used in settings and logs; each word ToString
 * gives for an enumerator parses back to it.
 */
#include "platform/device/network_reachability.h"

namespace platform {

const char* ToString(NetworkReachability reachability) {
  switch (reachability) {
    case NetworkReachability::NotReachable: return "none";
    case NetworkReachability::ReachableViaCarrier: return "carrier";
    case NetworkReachability::ReachableViaLocalArea: return "local_area";
  }
  // Reached only by a value outside the enumerators, such as a cast integer.
  return "none";
}

std::optional<NetworkReachability> ParseReachability(std::string_view text) {
  // Matching is exact and case-sensitive: "None" and an empty text both give nullopt.
  if (text == "none" || text == "NotReachable") return NetworkReachability::NotReachable;
  if (text == "carrier" || text == "ReachableViaCarrier") return NetworkReachability::ReachableViaCarrier;
  if (text == "local_area" || text == "ReachableViaLocalArea") return NetworkReachability::ReachableViaLocalArea;
  return std::nullopt;
}

}  // namespace platform
