#pragma once
// Floating-point to_chars / from_chars for a standard library that has only
// the integer ones (clang 14's libc++). Same results as the standard's: the
// shortest digits that read back to the same value, the C locale's '.', and
// from_chars's stricter grammar (no leading space, no '+', no "0x").
// Written on top of snprintf and strtod, so it is slower than a real
// implementation; the game formats a few numbers a frame at most.
#include <charconv>
#include <system_error>

namespace fizzmug_compat {

std::to_chars_result ToChars(char* first, char* last, double value, bool isFloat);
std::to_chars_result ToChars(char* first, char* last, double value, bool isFloat, std::chars_format fmt);
std::to_chars_result ToChars(char* first, char* last, double value, std::chars_format fmt, int precision);
std::from_chars_result FromChars(const char* first, const char* last, double& value, bool isFloat,
                                 std::chars_format fmt);

}  // namespace fizzmug_compat
