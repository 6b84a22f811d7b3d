#pragma once
// The two halves of the services' script hooks, and what the `ad request`
// verb has counted (shown in the dump).
#include <cstdint>

namespace platform::script {
class StateDump;
class ScriptRunner;
}  // namespace platform::script

namespace content {

struct ScriptAdRequests {
  int64_t interstitials = 0;  // `ad request interstitial|resume`
  int64_t continued = 0;      // their continuations that have run
  int64_t rewarded = 0;       // `ad request rewarded`
  int64_t rewards = 0;        // rewards granted to them
};
ScriptAdRequests& ScriptRequests();

void AddServicesDumpSections(platform::script::StateDump& dump);
void AddServicesVerbs(platform::script::ScriptRunner& runner);

}  // namespace content
