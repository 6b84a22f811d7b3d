/*
 * Turns the shipped level data into a ClassicCatalogue and a glass's entry into the cup shape for
 * the gameplay code. ClassicData parses the built-in text on its first call and returns that same
 * constant object from then on. Unreadable text leaves empty component and glass lists, so callers
 * must size their work from the lists.
 */
#include "content/classic/classic_catalogue.h"

#include "classic/manager.h"
#include "content/classic/classic_data_text.h"
#include "platform/json/json_record.h"
#include "platform/log/log.h"

namespace content::classic {

// A kind that matches none of the four names, an empty one included, becomes a tumbler.
gameplay::CupShape GlassDef::Shape() const {
  gameplay::CupShape shape;
  shape.name = name;
  shape.kind = kind == "mug"      ? gameplay::CupKind::Mug
               : kind == "goblet" ? gameplay::CupKind::Goblet
               : kind == "bubble" ? gameplay::CupKind::Bubble
               : kind == "jar"    ? gameplay::CupKind::Jar
                                  : gameplay::CupKind::Tumbler;
  for (const ProfileDef& p : outer) shape.outer.push_back({p.h, p.hw});
  // A side needs two points, so a shorter profile is replaced whole, running from hw 0.6 at h 0 to
  // hw 0.75 at h 2.
  if (shape.outer.size() < 2) shape.outer = {{0, 0.6f}, {2.f, 0.75f}};
  shape.wall = wall;
  shape.innerBottom = innerBottom;
  shape.tint = tint;
  return shape;
}

ClassicCatalogue ClassicCatalogue::FromJson(std::string_view text) {
  ClassicCatalogue catalogue;
  if (!platform::json::Read(text, catalogue, "classic level data")) {
    platform::Log::Error("classic: the level data cannot be read; the classic screen has no levels");
    // Returns a fresh object, since a failed read may have left this one partly filled.
    return ClassicCatalogue{};
  }
  if (catalogue.components.size() != static_cast<size_t>(Manager::kComponentCount))
    platform::Log::Warn("classic: the level data lists ", catalogue.components.size(), " components, not ",
                        Manager::kComponentCount);
  if (catalogue.glasses.size() != static_cast<size_t>(Manager::kGlassCount))
    platform::Log::Warn("classic: the level data lists ", catalogue.glasses.size(), " glasses, not ",
                        Manager::kGlassCount);
  return catalogue;
}

const ClassicCatalogue& ClassicData() {
  static const ClassicCatalogue catalogue = ClassicCatalogue::FromJson(DataGameJsonText());
  return catalogue;
}

std::string ComponentTemplatePath(const ComponentDef& def) { return "Classic/Components/" + def.name; }

}  // namespace content::classic
