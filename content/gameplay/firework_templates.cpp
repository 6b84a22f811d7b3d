/*
 * Builds the firework templates: a rocket with a soft-edged head and a looping trail, and three
 * explosions that differ only in their colours. RegisterFireworks ties a build function to each
 * template name, and that function fills the object it is given. An explosion is two bursts made
 * by the same helper, the larger on the object itself and a smaller glitter on a child.
 */
#include "content/gameplay/layers.h"
#include "content/gameplay/templates.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/render/particle_effect.h"
#include "platform/render/shape_renderer.h"

namespace content::gameplay {

namespace {

using platform::Color;
using platform::ParticleSystemDef;

void Rocket(platform::GameObject& root) {
  ParticleSystemDef trail;
  trail.loop = true;
  trail.duration = 1;
  // At 70 a second and at most 0.6 s of life, about 42 particles live at once, well under the cap
  // of 120. A higher rate or longer life needs that product checked again.
  trail.ratePerSecond = 70;
  trail.maxParticles = 120;
  trail.lifetimeMin = 0.3f;
  trail.lifetimeMax = 0.6f;
  trail.speedMin = 0.1f;
  trail.speedMax = 0.5f;
  trail.directionDegrees = -90;
  trail.spreadDegrees = 50;
  trail.sizeMin = 0.04f;
  trail.sizeMax = 0.08f;
  trail.sizeAtEnd = 0.2f;
  trail.gravity = {0, -1};
  trail.startColors = {{1, 0.93f, 0.6f, 1}, {1, 0.75f, 0.45f, 1}};
  trail.colorOverLife = platform::ColorGradient::Fade({1, 1, 1, 1}, {1, 0.6f, 0.3f, 0});
  trail.additive = true;
  root.AddComponent<platform::ParticleEffect>(trail)->SortingOrder(kFireworkSortingOrder);
  platform::ShapeStyle head;
  head.kind = platform::ShapeKind::Ellipse;
  head.size = {0.14f, 0.14f};
  head.softness = 0.05f;
  head.color = {1, 0.97f, 0.85f, 1};
  // One order above the trail, so the head is drawn over its own sparks.
  root.AddComponent<platform::ShapeRenderer>(head)->SortingOrder(kFireworkSortingOrder + 1);
}

ParticleSystemDef Burst(std::vector<Color> colors, int count, float speed, float size) {
  ParticleSystemDef d;
  d.duration = 2;
  // The whole count is released at time 0, so the particle cap follows it. The longest life, 1.5
  // s, ends within the 2 s duration.
  d.bursts = {{0, count}};
  d.maxParticles = count;
  d.lifetimeMin = 0.9f;
  d.lifetimeMax = 1.5f;
  // The slowest particles get 60% of the given speed, so 3.2 gives 1.92 to 3.2 and the burst
  // spreads in depth instead of forming a thin ring.
  d.speedMin = speed * 0.6f;
  d.speedMax = speed;
  d.sizeMin = size * 0.6f;
  d.sizeMax = size;
  d.sizeAtEnd = 0.3f;
  d.gravity = {0, -1.2f};
  d.drag = 1.1f;
  d.startColors = std::move(colors);
  d.colorOverLife = platform::ColorGradient({{0, {1, 1, 1, 1}}, {0.7f, {1, 1, 1, 0.9f}}, {1, {1, 1, 1, 0}}});
  d.additive = true;
  return d;
}

void Explosion(platform::GameObject& root, std::vector<Color> colors, Color glitter) {
  root.AddComponent<platform::ParticleEffect>(Burst(std::move(colors), 120, 3.2f, 0.17f))
      ->SortingOrder(kFireworkSortingOrder);
  platform::GameObject* sparkle = platform::GameObject::Create("Glitter", &root);
  sparkle->AddComponent<platform::ParticleEffect>(Burst({glitter}, 50, 1.5f, 0.09f))
      ->SortingOrder(kFireworkSortingOrder + 1);
}

}  // namespace

const std::vector<std::string>& ExplosionTemplates() {
  // RegisterFireworks picks these names by index: a moved name takes another explosion's colours,
  // and an added one needs its own registration there.
  static const std::vector<std::string> names = {"UIPrefabs/Fireworks/BurstPink", "UIPrefabs/Fireworks/BurstGold",
                                                 "UIPrefabs/Fireworks/BurstSky"};
  return names;
}

void RegisterFireworks(platform::Resources& resources) {
  resources.Register(kRocketTemplate, Rocket);
  resources.Register(ExplosionTemplates()[0], [](platform::GameObject& root) {
    Explosion(root, {{1, 0.45f, 0.7f, 1}, {1, 0.7f, 0.85f, 1}, {0.9f, 0.4f, 1, 1}}, {1, 1, 1, 1});
  });
  resources.Register(ExplosionTemplates()[1], [](platform::GameObject& root) {
    Explosion(root, {{1, 0.85f, 0.3f, 1}, {1, 0.6f, 0.2f, 1}, {1, 1, 0.6f, 1}}, {1, 0.95f, 0.8f, 1});
  });
  resources.Register(ExplosionTemplates()[2], [](platform::GameObject& root) {
    Explosion(root, {{0.4f, 0.8f, 1, 1}, {0.55f, 1, 0.8f, 1}, {0.7f, 0.6f, 1, 1}}, {0.9f, 1, 1, 1});
  });
}

}  // namespace content::gameplay
