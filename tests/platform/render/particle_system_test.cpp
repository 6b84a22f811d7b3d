/*
 * Steps particle systems by hand and compares particle counts, playing state and single particle
 * values with figures worked out beforehand. Most tests share a definition whose particles outlive
 * the run, so the count equals what has been emitted so far. The timed tests call Play and then
 * Simulate, while the last one adds particles directly through Emit.
 */
#include "platform/render/particle_system.h"

#include <gtest/gtest.h>

namespace platform {
namespace {

// Equal minimum and maximum take the randomness out of the lifetime. 100 seconds outlasts the
// longest run that uses this definition, 3.5 seconds, so no particle expires while a test is
// counting.
ParticleSystemDef LongLived() {
  ParticleSystemDef def;
  def.lifetimeMin = def.lifetimeMax = 100;
  def.seed = 42;
  return def;
}

// One row of the burst table. Each burst is a time in seconds followed by a particle count.
struct BurstCase {
  std::vector<ParticleBurst> bursts;
  int maxParticles;
  float after;  // seconds simulated after Play
  int expected;
};

class ParticleBursts : public ::testing::TestWithParam<BurstCase> {};

TEST_P(ParticleBursts, EmitTheirCountsWhenTheirTimeComes) {
  const BurstCase& c = GetParam();
  ParticleSystemDef def = LongLived();
  // The longest case runs for 1 second, so none reaches the end of the 2-second cycle and no burst
  // can repeat.
  def.duration = 2;
  def.bursts = c.bursts;
  def.maxParticles = c.maxParticles;
  ParticleSystem system(def);
  system.Play();
  // The small margin keeps float rounding from adding a step. With after = 0.05 the first step
  // brings t to 0.05, which is no longer below 0.0499, so exactly one step runs.
  for (float t = 0; t < c.after - 1e-4f; t += 0.05f) system.Simulate(0.05f);
  EXPECT_EQ(system.ParticleCount(), c.expected);
}

INSTANTIATE_TEST_SUITE_P(Cases, ParticleBursts,
                         ::testing::Values(BurstCase{{{0, 10}}, 200, 0.05f, 10},           // at once
                                           BurstCase{{{0, 50}}, 20, 0.05f, 20},            // cut at the cap
                                           BurstCase{{{0.5f, 7}, {0, 5}}, 200, 0.3f, 5},   // unsorted, first only
                                           BurstCase{{{0, 5}, {0.5f, 7}}, 200, 0.6f, 12},  // both
                                           BurstCase{{{0, 5}, {0, 6}}, 200, 0.05f, 11},    // same time
                                           BurstCase{{{1.9f, 3}}, 200, 1.0f, 0}));

TEST(ParticleSystem, BurstAtTimeZeroFiresOnTheFirstStep) {
  ParticleSystemDef def = LongLived();
  def.bursts = {{0, 8}};
  ParticleSystem system(def);
  EXPECT_FALSE(system.IsPlaying());
  system.Play();
  // A step of zero length still fires bursts due at time 0. Later tests use this to create a
  // particle before any time passes.
  system.Simulate(0);
  EXPECT_EQ(system.ParticleCount(), 8);
}

TEST(ParticleSystem, LoopingRepeatsBurstsEveryCycleAndOnceDoesNot) {
  for (bool loop : {false, true}) {
    ParticleSystemDef def = LongLived();
    def.duration = 1;
    def.loop = loop;
    def.bursts = {{0, 4}};
    ParticleSystem system(def);
    system.Play();
    // Looped cycles start at 0, 1, 2 and 3 seconds, which makes 4 bursts of 4, or 16. Ending
    // mid-cycle keeps accumulated float error from deciding whether another burst fires.
    for (int i = 0; i < 35; ++i) system.Simulate(0.1f);  // 3.5 cycles
    EXPECT_EQ(system.ParticleCount(), loop ? 16 : 4) << (loop ? "loop" : "once");
    EXPECT_EQ(system.IsEmitting(), loop);
  }
}

TEST(ParticleSystem, OneLongStepCrossesSeveralCycles) {
  ParticleSystemDef def = LongLived();
  def.duration = 1;
  def.loop = true;
  def.bursts = {{0.5f, 2}};
  ParticleSystem system(def);
  system.Play();
  // The burst falls due at 0.5, 1.5 and 2.5 seconds within this one step and next at 3.5, so 3
  // bursts of 2 give 6.
  system.Simulate(3.2f);
  EXPECT_EQ(system.ParticleCount(), 6);
}

TEST(ParticleSystem, RateEmitsSteadilyWithoutLosingFractions) {
  ParticleSystemDef def = LongLived();
  def.duration = 10;
  def.ratePerSecond = 7;
  ParticleSystem system(def);
  system.Play();
  // Each step is worth about 0.117 of a particle. A system that dropped the fraction at each step
  // would emit nothing at all.
  for (int i = 0; i < 60; ++i) system.Simulate(1.f / 60);
  EXPECT_NEAR(system.ParticleCount(), 7, 1);
}

TEST(ParticleSystem, StopEndsEmissionAndLetsParticlesFinish) {
  ParticleSystemDef def;
  def.loop = true;
  def.ratePerSecond = 20;
  def.lifetimeMin = def.lifetimeMax = 0.5f;
  ParticleSystem system(def);
  system.Play();
  // Shorter than the 0.5-second lifetime, so nothing emitted so far has expired when the count is
  // taken.
  system.Simulate(0.3f);
  const int live = system.ParticleCount();
  ASSERT_GT(live, 0);
  system.Stop();
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_TRUE(system.IsAlive());
  system.Simulate(0.1f);
  EXPECT_LE(system.ParticleCount(), live);  // none added
  // 0.6 seconds have now passed since Stop, longer than any particle lives.
  system.Simulate(0.5f);
  EXPECT_EQ(system.ParticleCount(), 0);
  EXPECT_FALSE(system.IsAlive());

  system.Play();
  system.Simulate(0.2f);
  // With true, Stop removes the live particles at once instead of letting them age out.
  system.Stop(true);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST(ParticleSystem, AOnceEffectPlaysUntilItsLastParticleIsGone) {
  ParticleSystemDef def;
  def.duration = 0.2f;
  def.bursts = {{0, 3}};
  def.lifetimeMin = def.lifetimeMax = 1;
  ParticleSystem system(def);
  system.Play();
  system.Simulate(0.5f);  // cycle over, particles alive
  EXPECT_FALSE(system.IsEmitting());
  EXPECT_TRUE(system.IsPlaying());
  // At 1.1 seconds the 1-second particles are gone, and with them the playing state.
  system.Simulate(0.6f);
  EXPECT_FALSE(system.IsPlaying());
}

TEST(ParticleSystem, PlayStartsTheCycleAgain) {
  ParticleSystemDef def = LongLived();
  def.duration = 1;
  def.bursts = {{0, 3}};
  ParticleSystem system(def);
  system.Play();
  system.Simulate(1.5f);
  // The first 3 particles are still alive. Play rewinds the cycle without clearing them, so the
  // burst at 0 adds 3 more.
  system.Play();
  system.Simulate(0.1f);
  EXPECT_EQ(system.ParticleCount(), 6);
}

TEST(ParticleSystem, ParticlesMoveFadeAndShrinkOverTheirLife) {
  ParticleSystemDef def;
  def.bursts = {{0, 1}};
  def.lifetimeMin = def.lifetimeMax = 2;
  def.speedMin = def.speedMax = 1;
  def.directionDegrees = 0;
  def.spreadDegrees = 0;
  def.gravity = {0, -10};
  def.sizeMin = def.sizeMax = 1;
  def.sizeAtEnd = 0;
  def.colorOverLife = ColorGradient::Fade({1, 1, 1, 1}, {1, 1, 1, 0});
  ParticleSystem system(def);
  system.Play();
  // Creates the particle before the timed loop, so that it moves through the full 100 steps.
  system.Simulate(0);
  for (int i = 0; i < 100; ++i) system.Simulate(0.01f);  // one second
  ASSERT_EQ(system.ParticleCount(), 1);
  const Particle& p = system.Particles()[0];
  EXPECT_NEAR(p.position.x, 1, 1e-3);
  // With velocity updated before position, the sum is -10 * 0.01 * 0.01 * 5050 = -5.05, inside the
  // tolerance of 0.1.
  EXPECT_NEAR(p.position.y, -5, 0.1);  // semi-implicit Euler, close to -g t^2 / 2
  EXPECT_NEAR(p.velocity.y, -10, 1e-3);
  // One second is half of the 2-second life, so alpha and size, both going from 1 to 0, stand at
  // 0.5.
  EXPECT_NEAR(system.ColorOf(p).a, 0.5f, 1e-3);
  EXPECT_NEAR(system.SizeOf(p), 0.5f, 1e-3);
  system.Simulate(1.01f);
  EXPECT_EQ(system.ParticleCount(), 0);
}

TEST(ParticleSystem, WorldSpaceParticlesStayWhenTheEmitterMoves) {
  for (bool world : {true, false}) {
    ParticleSystemDef def = LongLived();
    def.bursts = {{0, 1}};
    def.speedMin = def.speedMax = 0;
    def.worldSpace = world;
    ParticleSystem system(def);
    system.Play();
    system.Simulate(0, Affine2::Translate({5, 0}));
    system.Simulate(0.1f, Affine2::Translate({9, 0}));
    ASSERT_EQ(system.ParticleCount(), 1);
    // World space keeps the world point; local space keeps the offset from the emitter.
    EXPECT_FLOAT_EQ(system.Particles()[0].position.x, world ? 5.f : 0.f);
  }
}

TEST(ParticleSystem, EmitIsCappedAndSeedsRepeat) {
  ParticleSystemDef def = LongLived();
  def.maxParticles = 5;
  ParticleSystem a(def), b(def);
  a.Emit(3);
  // Two of these three fit under the cap of 5.
  a.Emit(3);
  EXPECT_EQ(a.ParticleCount(), 5);
  b.Emit(5);
  // Emitting 3 and then 2 must draw the same random values as emitting 5 at once, so the sequence
  // depends on the seed and not on how the calls are split.
  for (int i = 0; i < 5; ++i) EXPECT_EQ(a.Particles()[i].velocity, b.Particles()[i].velocity);
}

}  // namespace
}  // namespace platform
