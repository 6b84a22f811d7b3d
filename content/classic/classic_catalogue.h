#pragma once
// What the classic screen is made of, from the shipped level data
// (data/classic_levels.json): the
// DataGame asset itself, the 24 components (index 0 is the ice cube, the
// rest are toppings) and the 8 glasses with their shapes and scales.
#include <string>
#include <string_view>
#include <vector>

#include "classic/data_game.h"
#include "content/gameplay/cup_shapes.h"
#include "platform/core/math_types.h"

namespace content::classic {

struct ComponentDef {
  std::string name;
  // ice, slice, berry, leaf, pearl, cube, star, heart, bean or chunk.
  std::string kind;
  platform::Color color;
  float size = 0.3f;  // world units across, before any scaling
  float density = 1;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("kind", kind);
    v("color", color);
    v("size", size);
    v("density", density);
  }
};

struct GlassDef {
  std::string name;
  std::string kind;  // tumbler, mug, goblet, bubble or jar
  std::vector<gameplay::ProfilePoint> outer;
  float wall = 0.07f;
  float innerBottom = 0.16f;
  platform::Color tint{0.85f, 0.95f, 1, 1};
  float scale = 1;

  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("kind", kind);
    v("outer", outer);
    v("wall", wall);
    v("innerBottom", innerBottom);
    v("tint", tint);
    v("scale", scale);
  }

  gameplay::CupShape Shape() const;
};

struct ClassicCatalogue {
  DataGame dataGame;
  std::vector<ComponentDef> components;
  std::vector<GlassDef> glasses;

  template <class V>
  void Fields(V& v) {
    v("dataGame", dataGame);
    v("components", components);
    v("glasses", glasses);
  }

  // Read from the text of data/classic_levels.json through the data reader:
  // malformed text gives an empty catalogue; a missing part, an entry with a
  // missing or bad field (read with the built-in value, in its place: the
  // levels name components and glasses by index) and a catalogue of the
  // wrong size are logged, and the screen still builds.
  static ClassicCatalogue FromJson(std::string_view text);
  static constexpr const char* kDataFile = "classic_levels.json";

  // What FromJson found wrong, each naming the file and entry (not stored).
  std::vector<std::string> problems;
};

// The shipped catalogue, parsed once.
const ClassicCatalogue& ClassicData();

// Resources path of component `index`'s template.
std::string ComponentTemplatePath(const ComponentDef& def);

}  // namespace content::classic
