/*
 * Cuts event names to the shared length limit by counting UTF-8 characters, then lower-cases their
 * ASCII letters.
 */
#include "analytics/event_name_rule.h"

namespace analytics {

std::string LowerAscii(std::string_view text) {
  std::string out(text);
  for (char& c : out)
    if (c >= 'A' && c <= 'Z') c = static_cast<char>(c - 'A' + 'a');
  return out;
}

std::string ServiceEventName(std::string_view name) {
  size_t characters = 0;
  size_t end = 0;
  while (end < name.size()) {
    // A UTF-8 continuation byte belongs to the character before it.
    const auto byte = static_cast<unsigned char>(name[end]);
    if ((byte & 0xC0) != 0x80) {
      // Stops only at the first byte of character 33, so the continuation bytes of character 32
      // are kept.
      if (characters == kMaxEventNameCharacters) break;
      ++characters;
    }
    ++end;
  }
  return LowerAscii(name.substr(0, end));
}

}  // namespace analytics
