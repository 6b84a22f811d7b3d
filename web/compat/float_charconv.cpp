/*
 * Formats and parses floating-point numbers through the C library's printf and strtod families.
 * Formatting without a precision looks for the fewest digits that read back to the value and then
 * lays them out; with a precision, printf's digits are used directly. Parsing first marks out the
 * longest text the grammar allows, then hands strtod or strtof a copy of just that part. Floats
 * travel as doubles, with a flag where the narrower type changes the result.
 */
#include "web/compat/float_charconv.h"

#include <cctype>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>

namespace fizzmug_compat {
namespace {

// Writes the whole text or nothing, and no terminating null; the returned pointer is the end of
// what was written.
std::to_chars_result Emit(char* first, char* last, const std::string& text) {
  if (static_cast<size_t>(last - first) < text.size()) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

std::string Printf(const char* conversion, int precision, double value) {
  char format[16];
  std::snprintf(format, sizeof format, "%%.%d%s", precision, conversion);
  // Measured first, since a large double in fixed form runs past 300 characters; the extra byte is
  // for snprintf's null and is cut off again below.
  const int size = std::snprintf(nullptr, 0, format, value);
  std::string out(static_cast<size_t>(size) + 1, '\0');
  std::snprintf(out.data(), out.size(), format, value);
  out.resize(static_cast<size_t>(size));
  return out;
}

// A float must be compared as a float: "0.1" reads back to 0.1f through strtof, but not to that
// float widened to double.
bool ReadsBack(const std::string& text, double value, bool isFloat) {
  return isFloat ? std::strtof(text.c_str(), nullptr) == static_cast<float>(value)
                 : std::strtod(text.c_str(), nullptr) == value;
}

// The shortest significant digits that read back to the value (no sign, no
// trailing zeros) and the decimal exponent of the first of them.
struct Shortest {
  std::string digits;
  int exponent = 0;
};

Shortest ShortestDigits(double magnitude, bool isFloat) {
  // 9 and 17 significant digits are enough for every float and double, so the last try reads back
  // even if no shorter one did.
  const int most = isFloat ? 9 : 17;
  std::string text;
  for (int digits = 1; digits <= most; ++digits) {
    // %e puts one digit before the point, hence the precision of one less. 1234.5 first reads back
    // at five digits, "1.2345e+03", which gives digits "12345" and exponent 3.
    text = Printf("e", digits - 1, magnitude);
    if (ReadsBack(text, magnitude, isFloat)) break;
  }
  Shortest out;
  const size_t e = text.find('e');
  for (size_t i = 0; i < e; ++i)
    if (std::isdigit(static_cast<unsigned char>(text[i]))) out.digits += text[i];
  out.exponent = std::atoi(text.c_str() + e + 1);
  while (out.digits.size() > 1 && out.digits.back() == '0') out.digits.pop_back();
  return out;
}

std::string Scientific(const Shortest& s) {
  std::string out(1, s.digits[0]);
  if (s.digits.size() > 1) out += "." + s.digits.substr(1);
  char exponent[16];
  // At least two exponent digits, as printf writes them: 5 becomes "5e+00", 1e100 becomes
  // "1e+100".
  std::snprintf(exponent, sizeof exponent, "e%c%02d", s.exponent < 0 ? '-' : '+', std::abs(s.exponent));
  return out + exponent;
}

std::string Fixed(const Shortest& s, double magnitude) {
  if (s.digits == "0") return "0";
  // 0.00012 has digits "12" and exponent -4, so three zeros go between the point and the digits.
  if (s.exponent < 0) return "0." + std::string(static_cast<size_t>(-s.exponent - 1), '0') + s.digits;
  // The number of digits before the point: "12345" with exponent 3 splits after four, giving
  // "1234.5".
  const size_t whole = static_cast<size_t>(s.exponent) + 1;
  // A whole number past its shortest digits is written exactly, not padded
  // with zeros, as the standard's to_chars does.
  if (s.digits.size() < whole) return Printf("f", 0, magnitude);
  if (s.digits.size() == whole) return s.digits;
  return s.digits.substr(0, whole) + "." + s.digits.substr(whole);
}

// %a without "0x": the shortest exact hex digits.
std::string HexShortest(double magnitude) {
  char text[64];
  std::snprintf(text, sizeof text, "%a", magnitude);
  std::string out = text;
  const size_t x = out.find('x');
  if (x != std::string::npos) out.erase(0, x + 1);
  return out;
}

// inf and nan are spelled as the standard's to_chars spells them; nullptr
// when the value is finite.
const char* NonFinite(double value) {
  // signbit, not a comparison with zero, because a NaN compares false with everything.
  if (std::isinf(value)) return std::signbit(value) ? "-inf" : "inf";
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  return nullptr;
}

// The sign is taken off first, so the digit helpers see only magnitudes; signbit also keeps the
// minus of -0. An fmt that matches no chars_format value means that the caller gave none.
std::to_chars_result ShortestForm(char* first, char* last, double value, bool isFloat, int fmt) {
  if (const char* word = NonFinite(value)) return Emit(first, last, word);
  const std::string sign = std::signbit(value) ? "-" : "";
  const double magnitude = std::fabs(value);
  if (fmt == static_cast<int>(std::chars_format::hex)) return Emit(first, last, sign + HexShortest(magnitude));
  const Shortest s = ShortestDigits(magnitude, isFloat);
  if (fmt == static_cast<int>(std::chars_format::fixed)) return Emit(first, last, sign + Fixed(s, magnitude));
  if (fmt == static_cast<int>(std::chars_format::scientific)) return Emit(first, last, sign + Scientific(s));
  if (fmt == static_cast<int>(std::chars_format::general)) {
    // %g's rule with its default precision of 6, but the shortest digits.
    const bool scientific = s.exponent < -4 || s.exponent >= 6;
    return Emit(first, last, sign + (scientific ? Scientific(s) : Fixed(s, magnitude)));
  }
  // No format: whichever is shorter, fixed on a tie.
  const std::string fixed = Fixed(s, magnitude), scientific = Scientific(s);
  // 100000 becomes "1e+05", five characters against six; 10000 ties with "1e+04" and stays fixed.
  return Emit(first, last, sign + (scientific.size() < fixed.size() ? scientific : fixed));
}

// Ignores the text's case, but the word must be given in lower case. The position moves only on a
// full match, so a failed try can be followed by another from the same place.
bool Match(const char*& p, const char* last, const char* word) {
  const char* q = p;
  for (; *word; ++word, ++q)
    if (q == last || std::tolower(static_cast<unsigned char>(*q)) != *word) return false;
  p = q;
  return true;
}

size_t Digits(const char*& p, const char* last, bool hex) {
  size_t count = 0;
  while (p != last &&
         (hex ? std::isxdigit(static_cast<unsigned char>(*p)) : std::isdigit(static_cast<unsigned char>(*p)))) {
    ++p;
    ++count;
  }
  return count;
}

}  // namespace

std::to_chars_result ToChars(char* first, char* last, double value, bool isFloat) {
  return ShortestForm(first, last, value, isFloat, -1);
}

std::to_chars_result ToChars(char* first, char* last, double value, bool isFloat, std::chars_format fmt) {
  return ShortestForm(first, last, value, isFloat, static_cast<int>(fmt));
}

// Needs no float flag: widening a float is exact and the precision alone settles the digits.
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt, int precision) {
  if (const char* word = NonFinite(value)) return Emit(first, last, word);
  // printf's own default; a minus sign must not get into the format string.
  if (precision < 0) precision = 6;
  const char* conversion = fmt == std::chars_format::fixed        ? "f"
                           : fmt == std::chars_format::scientific ? "e"
                           : fmt == std::chars_format::hex        ? "a"
                                                                  : "g";
  std::string text = Printf(conversion, precision, value);
  if (fmt == std::chars_format::hex) {
    const size_t x = text.find('x');  // to_chars's hex has no "0x"
    // Starts at the 0 before the x, so a leading minus stays: "-0x1.8p+1" becomes "-1.8p+1".
    if (x != std::string::npos) text.erase(x - 1, 2);
  }
  return Emit(first, last, text);
}

// On any error the caller's value is left as it was; text that is no number also returns the start
// pointer.
std::from_chars_result FromChars(const char* first, const char* last, double& value, bool isFloat,
                                 std::chars_format fmt) {
  const char* p = first;
  const bool negative = p != last && *p == '-';
  if (negative) ++p;
  const char* body = p;
  std::string subject;
  if (Match(p, last, "inf")) {
    const char* longer = p;
    // "infinity" is taken whole, while "infinit" ends after "inf".
    if (Match(longer, last, "inity")) p = longer;
    subject = "inf";
  } else if (Match(p, last, "nan")) {
    const char* q = p;
    // A bracketed tail counts only when it is closed: "nan(ab" ends after "nan".
    if (q != last && *q == '(') {
      ++q;
      while (q != last && (std::isalnum(static_cast<unsigned char>(*q)) || *q == '_')) ++q;
      if (q != last && *q == ')') p = q + 1;
    }
    subject = "nan";
  } else {
    const bool hex = fmt == std::chars_format::hex;
    size_t digits = Digits(p, last, hex);
    if (p != last && *p == '.') {
      const char* afterPoint = p + 1;
      const size_t fraction = Digits(afterPoint, last, hex);
      // "5." and ".5" are both numbers; a lone "." has no digits and is refused below.
      if (digits + fraction > 0) p = afterPoint;
      digits += fraction;
    }
    if (digits == 0) return {first, std::errc::invalid_argument};
    const char* mantissaEnd = p;
    const bool allowExponent = fmt != std::chars_format::fixed;
    const char marker = hex ? 'p' : 'e';
    if (allowExponent && p != last && std::tolower(static_cast<unsigned char>(*p)) == marker) {
      const char* q = p + 1;
      if (q != last && (*q == '+' || *q == '-')) ++q;
      // The exponent is taken only if it has digits, which are decimal even in hex: "1e+" reads as
      // 1 and stops at the "e".
      if (Digits(q, last, false) > 0) p = q;
    }
    if (fmt == std::chars_format::scientific && p == mantissaEnd) return {first, std::errc::invalid_argument};
    // The 0x that strtod needs to read hex is added here, as the input's grammar has none.
    subject = (hex ? "0x" : "") + std::string(body, p);
  }
  if (negative) subject.insert(0, 1, '-');
  // strtod sets errno on a range error but does not clear it on success, so an old ERANGE would be
  // mistaken for this call's.
  errno = 0;
  const double parsed =
      isFloat ? static_cast<double>(std::strtof(subject.c_str(), nullptr)) : std::strtod(subject.c_str(), nullptr);
  // ERANGE may also come with a subnormal result, which is a usable value, so only overflow to
  // infinity and underflow to zero are errors.
  if (errno == ERANGE && (std::isinf(parsed) || parsed == 0)) return {p, std::errc::result_out_of_range};
  value = parsed;
  return {p, std::errc()};
}

}  // namespace fizzmug_compat
