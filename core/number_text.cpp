/*
 * Formats first in scientific form to learn the decimal exponent, then again in fixed form when
 * that exponent lies from -5 to 14.
 */
#include "core/number_text.h"

#include <charconv>
#include <cmath>
#include <cstdlib>
#include <cstring>

std::string NumberText(double value) {
  if (std::isnan(value)) return "NaN";
  if (std::isinf(value)) return value > 0 ? "Infinity" : "-Infinity";
  if (value == 0) return "0";  // -0 too

  char buf[64];
  auto sci = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::scientific);
  *sci.ptr = '\0';
  // strchr relies on the terminator written above, as to_chars adds none.
  const char* e = std::strchr(buf, 'e');
  const int exponent = e ? std::atoi(e + 1) : 0;
  // 1e15 has exponent 15 and becomes "1E+15"; 0.00001 has -5 and stays "0.00001".
  if (exponent >= 15 || exponent < -5) {
    std::string text(buf, sci.ptr);
    text[static_cast<size_t>(e - buf)] = 'E';
    return text;
  }
  auto fixed = std::to_chars(buf, buf + sizeof buf, value, std::chars_format::fixed);
  return std::string(buf, fixed.ptr);
}
