// The drink's integer draws are the game's own arithmetic, not a standard
// library's distribution (whose algorithm each library chooses): the same
// seed must make the same drink on the desktop and in the browser. They are
// the desktop library's own draws, so a seed's drinks there did not change.
#include "core/game_random.h"

#include <gtest/gtest.h>

#include <random>

#include "platform/core/engine.h"

namespace {

using Scrips::V2::GameRandom;

TEST(GameRandom, IntegerDrawsAreTheDesktopLibrarysForEverySpan) {
  platform::Engine engine;  // the generator belongs to the run
  struct Span {
    int low, high;
  };
  // Small spans, a negative start, a span that rejects almost half its draws
  // (just over half of the 32-bit range) and the widest span.
  const Span spans[] = {
      {0, 2}, {0, 3}, {1, 4}, {-5, 5}, {0, 1000}, {-1073741824, 1073741825}, {-2147483647, 2147483647}};
  for (const Span& span : spans) {
    GameRandom::Seed(7);
    std::mt19937 reference{7};
    std::uniform_int_distribution<int> library(span.low, span.high - 1);
    for (int i = 0; i < 200; ++i) {
      const int draw = GameRandom::Range(span.low, span.high);
      ASSERT_EQ(draw, library(reference)) << "draw " << i << " of [" << span.low << ", " << span.high << ")";
      ASSERT_GE(draw, span.low);
      ASSERT_LT(draw, span.high);
    }
  }
}

TEST(GameRandom, AnEmptySpanGivesItsStart) {
  platform::Engine engine;
  EXPECT_EQ(GameRandom::Range(4, 4), 4);
  EXPECT_EQ(GameRandom::Range(4, 1), 4);
}

}  // namespace
