#pragma once
// Decimal text of a double in the device's number format (we use '.'):
// the shortest text that reads back to the same value, plain digits from
// 1e-5 up to 1e15 and "1.5E+20" / "1E-06" style outside that range.
#include <string>

std::string NumberText(double value);
