/*
 * Loads physics settings from JSON text and checks what survives bad input. FromJson never fails
 * here: a field it cannot use falls back to its default while the usable ones are kept. Layer rows
 * are stored as plain nested vectors and get their meaning when passed through
 * LayerCollisionMatrix::FromRows.
 */
#include "platform/physics/physics_settings.h"

#include <gtest/gtest.h>

#include "platform/json/json_record.h"
#include "platform/physics/layer_collision_matrix.h"

using namespace platform;

TEST(PhysicsSettings, ReadsContentJson) {
  const auto s = PhysicsSettings::FromJson(
      R"({"gravity":{"x":1,"y":-5},"velocityIterations":10,"positionIterations":4,"queriesHitTriggers":false,
          "layerCollisionMatrix":[[true,false],[false,true]]})");
  EXPECT_EQ(s.gravity, (Vec2{1, -5}));
  EXPECT_EQ(s.velocityIterations, 10);
  EXPECT_EQ(s.positionIterations, 4);
  EXPECT_FALSE(s.queriesHitTriggers);
  const auto m = LayerCollisionMatrix::FromRows(s.layerCollisionMatrix);
  EXPECT_FALSE(m.Collides(0, 1));
  EXPECT_TRUE(m.Collides(1, 1));
  // The JSON matrix is 2 x 2, so it has no entry for layer 5, and a missing entry means the pair
  // collides.
  EXPECT_TRUE(m.Collides(0, 5));
}

TEST(PhysicsSettings, MissingOrBrokenInputKeepsWorkableValues) {
  const PhysicsSettings defaults;
  struct Case {
    const char* json;
    int velocityIterations;
    int positionIterations;
  };
  // Out-of-range numbers go back to the defaults rather than to the nearest limit: 0 and 1000
  // become 8 and 3. No case sets gravity, so it must equal the default throughout.
  const Case cases[] = {
      {"", 8, 3},                                                       // empty file
      {"{not json", 8, 3},                                              // malformed
      {"[1,2,3]", 8, 3},                                                // wrong shape
      {R"({"velocityIterations":0,"positionIterations":1000})", 8, 3},  // out of range
      {R"({"velocityIterations":"many"})", 8, 3},                       // mistyped field
      {R"({"positionIterations":2})", 8, 2},                            // partial file
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.json);
    const auto s = PhysicsSettings::FromJson(c.json);
    EXPECT_EQ(s.gravity, defaults.gravity);
    EXPECT_EQ(s.velocityIterations, c.velocityIterations);
    EXPECT_EQ(s.positionIterations, c.positionIterations);
  }
}

TEST(PhysicsSettings, WritesWhatItReads) {
  PhysicsSettings s;
  s.gravity = {0, -3.5f};
  LayerCollisionMatrix m;
  m.Set(11, 13, false);
  s.layerCollisionMatrix = m.ToRows();
  PhysicsSettings back = PhysicsSettings::FromJson(json::Write(s));
  // Exact comparison works because -3.5 has an exact binary float value.
  EXPECT_EQ(back.gravity, s.gravity);
  EXPECT_EQ(LayerCollisionMatrix::FromRows(back.layerCollisionMatrix), m);
}
