#include "gameplay/game_random.h"

#include <random>

#include "core/run_state.h"

namespace Scrips::V2 {

namespace {
// Each run starts from the same sequence unless --seed says otherwise.
struct RunGenerator {
  std::mt19937 generator{0x5eed1234u};
};

std::mt19937& Generator() { return Scrips::GameManagement::RunState::Get<RunGenerator>().generator; }
}  // namespace

void GameRandom::Seed(uint32_t seed) { Generator().seed(seed); }

float GameRandom::Range(float low, float high) {
  if (!(high > low)) return low;
  return std::uniform_real_distribution<float>(low, high)(Generator());
}

// The standard leaves the distributions' algorithms to each library, so a
// seed would give another drink in the browser's library than on the
// desktop. The draw is ours instead: a product of a 32-bit draw and the span,
// rejecting the few draws that would bias it (the desktop library's own way,
// so a seed's drinks there are unchanged).
int GameRandom::Range(int low, int high) {
  if (high - 1 <= low) return low;
  const auto span = static_cast<uint32_t>(int64_t(high) - low);
  uint64_t product = uint64_t(static_cast<uint32_t>(Generator()())) * span;
  if (static_cast<uint32_t>(product) < span) {
    const uint32_t threshold = static_cast<uint32_t>(-span) % span;
    while (static_cast<uint32_t>(product) < threshold) product = uint64_t(static_cast<uint32_t>(Generator()())) * span;
  }
  return static_cast<int>(int64_t(low) + int64_t(product >> 32));
}

}  // namespace Scrips::V2
