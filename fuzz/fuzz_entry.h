#pragma once
// The body of every fuzz target: runs one reader check on libFuzzer's input
// and aborts, so that libFuzzer keeps the input, when the check reports a
// wrong result. The readers' log lines are dropped: malformed input is the
// normal case here, and printing it would slow the run down.
#include <cstddef>
#include <cstdint>

#include "fuzz/checks/reader_checks.h"

namespace fuzz {

using Check = std::string (*)(Bytes);

int RunOne(Check check, const uint8_t* data, size_t size);

}  // namespace fuzz
