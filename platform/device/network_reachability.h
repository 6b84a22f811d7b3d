#pragma once
// How the device reaches the internet, as the phone reports it.
#include <optional>
#include <string_view>

namespace platform {

enum class NetworkReachability { NotReachable, ReachableViaCarrier, ReachableViaLocalArea };

// "none", "carrier", "local_area".
const char* ToString(NetworkReachability reachability);
// Reads the words above (and the enumerator names); nullopt for anything else.
std::optional<NetworkReachability> ParseReachability(std::string_view text);

}  // namespace platform
