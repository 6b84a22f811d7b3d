/*
 * Turns the shipped level data into a ClassicCatalogue, and a glass entry into the cup shape the
 * gameplay code uses. FromJson keeps one reader for the whole parse, so field errors and count
 * errors end up in the same problem list.
 */
#include "content/classic/classic_catalogue.h"

#include "classic/classic_counts.h"
#include "content/data/data_reader.h"
#include "platform/log/log.h"

namespace content::classic {

// A kind that matches none of the four names becomes a tumbler.
gameplay::CupShape GlassDef::Shape() const {
  gameplay::CupShape shape;
  shape.name = name;
  shape.kind = kind == "mug"      ? gameplay::CupKind::Mug
               : kind == "goblet" ? gameplay::CupKind::Goblet
               : kind == "bubble" ? gameplay::CupKind::Bubble
               : kind == "jar"    ? gameplay::CupKind::Jar
                                  : gameplay::CupKind::Tumbler;
  shape.outer = outer;
  // A profile needs two points to have a side, so a shorter one is replaced by a plain flaring
  // glass.
  if (shape.outer.size() < 2) shape.outer = {{0, 0.6f}, {2.f, 0.75f}};
  shape.wall = wall;
  shape.innerBottom = innerBottom;
  shape.tint = tint;
  return shape;
}

ClassicCatalogue ClassicCatalogue::FromJson(std::string_view text) {
  data::DataReader reader(kDataFile, text);
  if (!reader.Readable()) {
    platform::Log::Error("classic: the level data cannot be read; the classic screen has no levels");
    ClassicCatalogue empty;
    empty.problems = reader.Problems();
    return empty;
  }
  ClassicCatalogue catalogue;
  reader.Object("dataGame", catalogue.dataGame);
  reader.InPlace("components", catalogue.components);
  reader.InPlace("glasses", catalogue.glasses);
  // A wrong count is reported but the entries read are kept.
  if (catalogue.components.size() != static_cast<size_t>(kClassicComponentCount))
    reader.Problem("\"components\"", std::to_string(catalogue.components.size()) + " listed, not " +
                                         std::to_string(kClassicComponentCount));
  if (catalogue.glasses.size() != static_cast<size_t>(kClassicGlassCount))
    reader.Problem("\"glasses\"",
                   std::to_string(catalogue.glasses.size()) + " listed, not " + std::to_string(kClassicGlassCount));
  // Copied last, so the count problems above are included.
  catalogue.problems = reader.Problems();
  return catalogue;
}

std::string ComponentTemplatePath(const ComponentDef& def) { return "Classic/Components/" + def.name; }

}  // namespace content::classic
