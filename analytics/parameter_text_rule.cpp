#include "analytics/parameter_text_rule.h"

#include "analytics/event_name_rule.h"

namespace analytics {
namespace {

// Word characters for the "not at the start of a word" test. Bytes of
// non-ASCII letters count as word characters, as the letters themselves would.
bool IsWordByte(char c) {
  const auto b = static_cast<unsigned char>(c);
  return (b >= 'a' && b <= 'z') || (b >= 'A' && b <= 'Z') || (b >= '0' && b <= '9') || b == '_' || b >= 0x80;
}

}  // namespace

std::string ParameterText(std::string_view text) {
  if (text.find('_') != std::string_view::npos) return std::string(text);
  std::string out;
  out.reserve(text.size() * 2);
  for (size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (c >= 'A' && c <= 'Z' && i > 0 && IsWordByte(text[i - 1])) out.push_back('_');
    out.push_back(c);
  }
  return LowerAscii(out);
}

}  // namespace analytics
