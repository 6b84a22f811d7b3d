#pragma once
// The event-name rule the analytics and attribution services share: names
// of 32 characters or more keep their first 32, and everything is sent in
// lower case. Characters, not bytes: a name is never cut inside a letter.
#include <string>
#include <string_view>

namespace analytics {

inline constexpr size_t kMaxEventNameCharacters = 32;

std::string ServiceEventName(std::string_view name);
// ASCII lower case; other bytes are kept as they are.
std::string LowerAscii(std::string_view text);

}  // namespace analytics
