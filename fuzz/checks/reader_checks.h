#pragma once
// One check per outside-input reader, shared by the fuzz targets and the
// regression test. A check feeds the bytes to the reader the way the game
// does and looks at the result: it returns an empty string when the reader
// behaved, otherwise what went wrong. A crash or sanitizer report is a fault
// too, found by running the check at all.
#include <cstdint>
#include <span>
#include <string>

namespace fuzz {

using Bytes = std::span<const uint8_t>;

// The saved-cup record: a record that reads writes back, reads again to the
// same record and writes the same text; a refused text leaves the output alone.
std::string CheckInfoCupRecord(Bytes bytes);
// The timed topping locks as the classic screen reads them (a wrapped list of
// LockTimeTopping): what reads survives a store and a load unchanged.
std::string CheckLockTimeList(Bytes bytes);
// The settings file: refused text leaves the defaults, accepted text wins
// over them key by key, and typed reads follow the fallback rules.
std::string CheckSettingsFile(Bytes bytes);
// The published remote values: every non-null member arrives as text that
// says the same value, and the typed readers agree with it.
std::string CheckRemoteValuesFile(Bytes bytes);
// A script: commands that read come back the same when written out again,
// and `==` and `!=` expectations never agree.
std::string CheckScript(Bytes bytes);
// A picture file: decodes to a valid RGBA picture within the limits, which
// encodes and decodes again to the same pixels.
std::string CheckPngPicture(Bytes bytes);
// A data file of the game (data/*.json), read as each catalogue file in
// turn and as the classic levels: whatever gets through has names that are
// there and unique, known locks, panels and shapes, cup outlines a glass can
// be made of, and colours and sizes in range; a classic catalogue of the
// wrong size is reported; every problem names its file, and reading again
// finds the same problems.
std::string CheckDataFile(Bytes bytes);

}  // namespace fuzz
