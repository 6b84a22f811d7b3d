/*
 * Builds the catalogue of cups, taps, toppings, stickers, praise and texts from six JSON files.
 * ReadCatalogue gets each text through the function it is given and passes a reader to that file's
 * Read function. List entries arrive as plain records, whose Fields methods tie file keys to
 * members, and are then checked and translated into catalogue types. An entry that fails is
 * reported and left out while the rest of its list carries on, so the result can be partial;
 * Unusable tells whether enough is left to play.
 */
#include "content/gameplay/catalogue.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <optional>
#include <set>

#include "content/data/data_reader.h"

namespace content::gameplay {

namespace {

using content::data::DataReader;

// The names the files use for the three lock states.
constexpr std::array<std::pair<const char*, LockState>, 3> kLocks = {
    {{"UnLock", LockState::UnLock}, {"LockAd", LockState::LockAd}, {"LockTime", LockState::LockTime}}};
// Matched against a topping's "panel" key, not a key called "kind".
constexpr std::array<std::pair<const char*, ToppingKind>, 4> kKinds = {{{"Ice", ToppingKind::Ice},
                                                                        {"Pearl", ToppingKind::Pearl},
                                                                        {"Fruit", ToppingKind::Fruit},
                                                                        {"Candy", ToppingKind::Candy}}};
constexpr std::array<std::pair<const char*, PieceShape>, 10> kShapes = {{{"Round", PieceShape::Round},
                                                                         {"Box", PieceShape::Box},
                                                                         {"Heart", PieceShape::Heart},
                                                                         {"Star", PieceShape::Star},
                                                                         {"Diamond", PieceShape::Diamond},
                                                                         {"Slice", PieceShape::Slice},
                                                                         {"Bear", PieceShape::Bear},
                                                                         {"Bean", PieceShape::Bean},
                                                                         {"Swirl", PieceShape::Swirl},
                                                                         {"Berry", PieceShape::Berry}}};

template <class T, size_t N>
std::optional<T> Named(const std::array<std::pair<const char*, T>, N>& names, const std::string& name) {
  // The match is exact and case sensitive: "Ice" is found, while "ice" and an empty string give
  // nullopt, which callers turn into a reported problem.
  for (const auto& [text, value] : names)
    if (name == text) return value;
  return std::nullopt;
}

// "#rrggbb".
std::optional<unsigned> HexColour(const std::string& text) {
  // Requiring exactly seven characters rules out short forms such as "#fff" and colours with an
  // alpha part.
  if (text.size() != 7 || text[0] != '#') return std::nullopt;
  unsigned value = 0;
  const auto [end, error] = std::from_chars(text.data() + 1, text.data() + text.size(), value, 16);
  // from_chars stops at the first character that is no hex digit without calling it an error, so
  // the end must be checked too: "#12g456" would otherwise pass as 0x12. Upper and lower case
  // digits are both accepted.
  if (error != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

constexpr std::array<std::pair<const char*, CupKind>, 5> kCupKinds = {{{"Tumbler", CupKind::Tumbler},
                                                                       {"Mug", CupKind::Mug},
                                                                       {"Goblet", CupKind::Goblet},
                                                                       {"Bubble", CupKind::Bubble},
                                                                       {"Jar", CupKind::Jar}}};

// The records keep names, locks and kinds as the raw strings of the file, so that a bad word can
// be quoted in the problem report. The quoted words in Fields are the file's keys; renaming one
// means changing the data as well.
struct NamedRecord {
  std::string name;
  std::string lock;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("lock", lock);
  }
};

struct ColourRecord {
  float r = 0, g = 0, b = 0, a = 0;
  template <class V>
  void Fields(V& v) {
    v("r", r);
    v("g", g);
    v("b", b);
    v("a", a);
  }
};

struct CupRecord {
  std::string name, lock, kind;
  std::vector<ProfilePoint> outer;
  // A wall left at zero fails ShapeProblem, so a cup whose wall was never filled in does not get
  // into the catalogue.
  float wall = 0, innerBottom = 0;
  ColourRecord tint;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("lock", lock);
    v("kind", kind);
    v("outer", outer);
    v("wall", wall);
    v("innerBottom", innerBottom);
    v("tint", tint);
  }
};

struct TapRecord {
  std::string label;
  ColourRecord color;
  std::string lock;
  template <class V>
  void Fields(V& v) {
    v("label", label);
    v("color", color);
    v("lock", lock);
  }
};

struct ToppingRecord {
  std::string name, panel, lock, shape, color, accent;
  float size = 0;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("panel", panel);
    v("lock", lock);
    v("shape", shape);
    v("color", color);
    v("accent", accent);
    v("size", size);
  }
};

struct PraiseRecord {
  std::string name, text, top, bottom;
  template <class V>
  void Fields(V& v) {
    v("name", name);
    v("text", text);
    v("top", top);
    v("bottom", bottom);
  }
};

struct TextsRecord {
  // A reference, so the fields write straight into the catalogue's texts and there is no copying
  // back afterwards.
  Texts& texts;
  template <class V>
  void Fields(V& v) {
    v("pour", texts.pour);
    v("shake", texts.shake);
    v("done", texts.done);
    v("finish", texts.finish);
    v("remove", texts.remove);
    v("drink", texts.drink);
  }
};

// Names double as store keys and template names: an empty or repeated one
// would mix two items up.
bool NewName(DataReader& reader, std::set<std::string>& seen, const char* key, size_t index, const std::string& name) {
  if (name.empty()) {
    reader.Problem(reader.EntryName(key, index), "empty name; left out");
    return false;
  }
  // A successful insert also claims the name, so callers do this check last. If the first of two
  // cups of the same name has a bad wall, it is dropped before claiming the name and the second
  // one can still be used.
  if (!seen.insert(name).second) {
    reader.Problem(reader.EntryName(key, index), "the name is already taken; left out");
    return false;
  }
  return true;
}

std::optional<LockState> Lock(DataReader& reader, const char* key, size_t index, const std::string& name) {
  const auto lock = Named(kLocks, name);
  // Reports the problem itself, so callers just skip the entry when nothing comes back.
  if (!lock) reader.Problem(reader.EntryName(key, index), "unknown lock \"" + name + "\"; left out");
  return lock;
}

bool InRange(const ColourRecord& c) {
  return std::min({c.r, c.g, c.b, c.a}) >= 0 && std::max({c.r, c.g, c.b, c.a}) <= 1;
}

// What keeps a glass drawable and its walls sound, or "" for a good shape.
std::string ShapeProblem(const CupRecord& c) {
  // Comes first because the checks below use front() and back(), which need a non-empty outline.
  if (c.outer.size() < 2) return "an outline of fewer than two points";
  // Written as a negated "in range" test so that a NaN, for which every comparison is false, is
  // refused too. The limits themselves are refused as well: a wall of exactly 0.5 is an error.
  if (!(c.wall > 0.01f && c.wall < 0.5f)) return "a wall outside 0.01 to 0.5";
  for (size_t i = 0; i < c.outer.size(); ++i) {
    // Points must run strictly from bottom to top: heights 0, 1, 1 fail at the third point.
    if (i > 0 && !(c.outer[i].h > c.outer[i - 1].h)) return "outline heights that do not rise";
    // A half width above the wall leaves room inside at each point: 0.6 with a wall of 0.1 leaves
    // 0.5.
    if (!(c.outer[i].hw > c.wall && c.outer[i].hw < 5)) return "an outline half width not between the wall and 5";
  }
  // Checking the two ends is enough, as the loop has shown that the heights in between rise.
  if (!(c.outer.front().h >= 0 && c.outer.back().h < 10)) return "an outline outside 0 to 10 high";
  // The floor may lie level with the outline's lowest point but must stay below the rim, so the
  // glass has some depth to fill.
  if (!(c.innerBottom >= c.outer.front().h && c.innerBottom < c.outer.back().h)) return "a floor outside the outline";
  if (!InRange(c.tint)) return "a tint channel outside 0 to 1";
  return "";
}

void AddProblems(const DataReader& reader, Catalogue& out) {
  out.problems.insert(out.problems.end(), reader.Problems().begin(), reader.Problems().end());
}

void ReadCups(DataReader reader, Catalogue& out) {
  std::set<std::string> seen;
  reader.Each<CupRecord>("cups", [&](size_t i, const CupRecord& c) {
    const auto lock = Lock(reader, "cups", i, c.lock);
    if (!lock) return;
    const auto kind = Named(kCupKinds, c.kind);
    // Returning the void call reports the problem and skips the entry in one statement. Each cup
    // therefore gets at most one message, for the first check it fails.
    if (!kind) return reader.Problem(reader.EntryName("cups", i), "unknown kind \"" + c.kind + "\"; left out");
    if (const std::string bad = ShapeProblem(c); !bad.empty())
      return reader.Problem(reader.EntryName("cups", i), bad + "; left out");
    if (!NewName(reader, seen, "cups", i, c.name)) return;
    CupShape shape{c.name, *kind, c.outer, c.wall, c.innerBottom, {c.tint.r, c.tint.g, c.tint.b, c.tint.a}};
    out.cups.push_back({c.name, *lock, std::move(shape)});
  });
  // Must follow the Each call: the problems collect in this function's own reader, which is gone
  // once the function returns.
  AddProblems(reader, out);
}

void ReadTaps(DataReader reader, Catalogue& out) {
  // Taps carry no name, so two may share a label. Their place in the list is what tells them
  // apart, and a tap left out moves the later ones up: if the second of three is bad, the third
  // gets index 1.
  reader.Each<TapRecord>("taps", [&](size_t i, const TapRecord& t) {
    const ColourRecord& c = t.color;
    const auto lock = Lock(reader, "taps", i, t.lock);
    if (!lock) return;
    if (!InRange(c))
      reader.Problem(reader.EntryName("taps", i), "a colour channel outside 0 to 1; left out");
    else
      out.taps.push_back({t.label, platform::Color{c.r, c.g, c.b, c.a}, *lock});
  });
  AddProblems(reader, out);
}

void ReadToppings(DataReader reader, Catalogue& out) {
  std::set<std::string> seen;
  reader.Each<ToppingRecord>("toppings", [&](size_t i, const ToppingRecord& t) {
    const std::string entry = reader.EntryName("toppings", i);
    const auto kind = Named(kKinds, t.panel);
    const auto shape = Named(kShapes, t.shape);
    // All the lookups run before any result is tested, but only Lock reports by itself. A topping
    // with both a bad lock and a bad colour is thus reported once, for the lock.
    const auto color = HexColour(t.color), accent = HexColour(t.accent);
    const auto lock = Lock(reader, "toppings", i, t.lock);
    if (!lock) return;
    if (!kind)
      reader.Problem(entry, "unknown panel \"" + t.panel + "\"; left out");
    else if (!shape)
      reader.Problem(entry, "unknown shape \"" + t.shape + "\"; left out");
    else if (!color || !accent)
      reader.Problem(entry, "a colour that is not \"#rrggbb\"; left out");
    else if (!(t.size > 0.01f && t.size < 5))
      reader.Problem(entry, "a size outside 0.01 to 5; left out");
    else if (NewName(reader, seen, "toppings", i, t.name))
      out.toppings.push_back({t.name, *kind, *lock, *shape, *color, *accent, t.size});
  });
  AddProblems(reader, out);
}

void ReadStickers(DataReader reader, Catalogue& out) {
  std::set<std::string> seen;
  reader.Each<NamedRecord>("stickers", [&](size_t i, const NamedRecord& s) {
    const auto lock = Lock(reader, "stickers", i, s.lock);
    // The && matters: with an unknown lock NewName is not called, and the name stays free for a
    // later sticker.
    if (lock && NewName(reader, seen, "stickers", i, s.name)) out.stickers.push_back({s.name, *lock});
  });
  AddProblems(reader, out);
}

void ReadPraise(DataReader reader, Catalogue& out) {
  std::set<std::string> seen;
  reader.Each<PraiseRecord>("praiseWords", [&](size_t i, const PraiseRecord& p) {
    const auto top = HexColour(p.top), bottom = HexColour(p.bottom);
    if (!top || !bottom)
      reader.Problem(reader.EntryName("praiseWords", i), "a colour that is not \"#rrggbb\"; left out");
    else if (NewName(reader, seen, "praiseWords", i, p.name))
      out.praiseWords.push_back({p.name, p.text, *top, *bottom});
  });
  // Read from the same reader and before AddProblems, so that trouble with this list is passed on
  // along with that of the praise words.
  out.endOfDrinkTexts = reader.Strings("endOfDrinkTexts");
  AddProblems(reader, out);
}

void ReadTexts(DataReader reader, Catalogue& out) {
  TextsRecord record{out.texts};
  reader.Fields(record);
  AddProblems(reader, out);
}

}  // namespace

std::string Catalogue::Unusable() const {
  // Cups are tested first, so with both lists empty only the cups are named. Toppings, stickers,
  // praise and texts may be missing without stopping the game.
  if (cups.empty()) return "data/cups.json offers no cup";
  if (taps.empty()) return "data/taps.json offers no tap";
  return "";
}

Catalogue ReadCatalogue(const DataTexts& texts) {
  Catalogue out;
  // The files do not depend on one another; their order here only sets the order in which problems
  // are listed.
  ReadCups(DataReader("cups.json", texts("cups.json")), out);
  ReadTaps(DataReader("taps.json", texts("taps.json")), out);
  ReadToppings(DataReader("toppings.json", texts("toppings.json")), out);
  ReadStickers(DataReader("stickers.json", texts("stickers.json")), out);
  ReadPraise(DataReader("praise.json", texts("praise.json")), out);
  ReadTexts(DataReader("drink_texts.json", texts("drink_texts.json")), out);
  return out;
}

// The sprite name is the topping's own name. The painting code registers its pictures through this
// function, so a different scheme must be introduced here for names and pictures to stay matched.
std::string ToppingSpriteName(const std::string& name) { return name; }

}  // namespace content::gameplay
