#pragma once
// The run's one cup record keeper. The first scene of a launch makes it, so
// that it exists before any drink is made or any saved cup is copied into
// it (a replay from the home screen's collection), and it lives on across
// every scene load.
namespace Scrips::V2 {
class SaveData;
}

namespace content::gameplay {

// The live keeper, or a new one on its own surviving object.
Scrips::V2::SaveData& RecordKeeper();

}  // namespace content::gameplay
