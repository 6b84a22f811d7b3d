/*
 * Runs the data file check on each input from libFuzzer.
 */
#include "fuzz/fuzz_entry.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  return fuzz::RunOne(fuzz::CheckDataFile, data, size);
}
