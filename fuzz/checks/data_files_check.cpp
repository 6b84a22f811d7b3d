#include <set>
#include <string>
#include <string_view>

#include "classic/classic_counts.h"
#include "content/classic/classic_catalogue.h"
#include "content/gameplay/catalogue.h"
#include "fuzz/checks/reader_checks.h"

namespace fuzz {
namespace {

using content::gameplay::Catalogue;

const char* const kFiles[] = {"cups.json",     "taps.json",   "toppings.json",
                              "stickers.json", "praise.json", "drink_texts.json"};

bool KnownLock(content::gameplay::LockState lock) {
  const int value = static_cast<int>(lock);
  return value >= 0 && value <= 2;
}

// What the game relies on in whatever the reader lets through.
std::string Broken(const Catalogue& c) {
  std::set<std::string> names;
  for (const auto& cup : c.cups) {
    if (cup.name.empty() || !names.insert(cup.name).second || !KnownLock(cup.lock)) return "cup " + cup.name;
    // The glass is drawn and given walls from its outline: points that rise,
    // wider than the wall, a floor inside.
    const auto& shape = cup.shape;
    if (shape.name != cup.name || shape.outer.size() < 2 || !(shape.wall > 0) ||
        !(shape.innerBottom >= shape.outer.front().h && shape.innerBottom < shape.Rim()))
      return "cup shape " + cup.name;
    for (size_t i = 0; i < shape.outer.size(); ++i)
      if (!(shape.outer[i].hw > shape.wall) || (i > 0 && !(shape.outer[i].h > shape.outer[i - 1].h)))
        return "cup outline " + cup.name;
  }
  for (const auto& tap : c.taps) {
    const platform::Color k = tap.color;
    if (!(k.r >= 0 && k.r <= 1 && k.g >= 0 && k.g <= 1 && k.b >= 0 && k.b <= 1 && k.a >= 0 && k.a <= 1) ||
        !KnownLock(tap.lock))
      return "tap " + tap.label;
  }
  names.clear();
  for (const auto& t : c.toppings)
    if (t.name.empty() || !names.insert(t.name).second || !KnownLock(t.firstLock) || !(t.size > 0.01f && t.size < 5) ||
        t.color > 0xffffff || t.accent > 0xffffff || static_cast<int>(t.kind) > 3 || static_cast<int>(t.shape) > 9)
      return "topping " + t.name;
  names.clear();
  for (const auto& s : c.stickers)
    if (s.name.empty() || !names.insert(s.name).second || !KnownLock(s.firstLock)) return "sticker " + s.name;
  names.clear();
  for (const auto& p : c.praiseWords)
    if (p.name.empty() || !names.insert(p.name).second || p.top > 0xffffff || p.bottom > 0xffffff)
      return "praise " + p.name;
  return "";
}

// The classic levels name components and glasses by place, so the reader
// keeps every entry; what it must do is say so when the file is not whole,
// blame every problem on the file, and give each glass an outline to build.
std::string CheckClassicLevels(std::string_view text) {
  using content::classic::ClassicCatalogue;
  const ClassicCatalogue catalogue = ClassicCatalogue::FromJson(text);
  const std::string name = ClassicCatalogue::kDataFile;
  for (const std::string& problem : catalogue.problems)
    if (problem.rfind("data/" + name + ": ", 0) != 0) return name + ": a problem not blamed on it: " + problem;
  const bool whole = catalogue.components.size() == static_cast<size_t>(kClassicComponentCount) &&
                     catalogue.glasses.size() == static_cast<size_t>(kClassicGlassCount);
  if (!whole && catalogue.problems.empty()) return name + ": a catalogue of the wrong size, with no problem";
  for (const auto& glass : catalogue.glasses)
    if (glass.Shape().outer.size() < 2) return name + ": glass " + glass.name + " has no outline";
  if (ClassicCatalogue::FromJson(text).problems != catalogue.problems)
    return name + ": a second read found other problems";
  return "";
}

}  // namespace

std::string CheckDataFile(Bytes bytes) {
  const std::string_view text(reinterpret_cast<const char*>(bytes.data()), bytes.size());
  for (const char* file : kFiles) {
    const std::string name = file;
    const auto only = [&](std::string_view asked) { return asked == name ? text : std::string_view(); };
    const Catalogue catalogue = content::gameplay::ReadCatalogue(only);
    if (const std::string broken = Broken(catalogue); !broken.empty())
      return name + ": let a bad entry through: " + broken;
    // The other files are empty here, one problem each; every other problem
    // is blamed on this file.
    for (const std::string& problem : catalogue.problems) {
      bool otherEmpty = false;
      for (const char* other : kFiles)
        otherEmpty =
            otherEmpty || (other != name && problem == "data/" + std::string(other) + ": the file: missing or empty");
      if (!otherEmpty && problem.rfind("data/" + name + ": ", 0) != 0)
        return name + ": a problem not blamed on it: " + problem;
    }
    if (content::gameplay::ReadCatalogue(only).problems != catalogue.problems)
      return name + ": a second read found other problems";
  }
  return CheckClassicLevels(text);
}

}  // namespace fuzz
