// Reads state dumps and checks that every control a player can press now is
// wholly on screen, not cut by a mask, not under the banner ad and clear of
// every other control. Rows of a panel that scrolls may be cut; name such
// panels with --scrolls PATH (a dump taken during the tutorial names none:
// its rows must show whole). Pictures no control may cover (the game's own
// pieces in the world) are named with --clear PATH. A background named with
// --covers PATH must fill the whole screen, and a piece named with
// --at-bottom PATH must stand on the screen's bottom edge, where the dump
// holds them.
//
//   screen_fit_check [--scrolls PATH]... [--clear PATH]... [--covers PATH]...
//                    [--at-bottom PATH]... DUMP.json...
//
// Exit 0 when every dump holds, 1 with one line per fault otherwise.
#include <cmath>
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace {

struct Box {
  double x, y, w, h;
};

Box BoxOf(const nlohmann::json& j) {
  return {j[0].get<double>(), j[1].get<double>(), j[2].get<double>(), j[3].get<double>()};
}

bool Same(const Box& a, const Box& b) {
  constexpr double kSlack = 1.5;  // rounding of rotated or scaled edges
  return std::abs(a.x - b.x) < kSlack && std::abs(a.y - b.y) < kSlack && std::abs(a.w - b.w) < kSlack &&
         std::abs(a.h - b.h) < kSlack;
}

bool Overlaps(const Box& a, const Box& b) {
  constexpr double kSlack = 1;
  return a.x + kSlack < b.x + b.w && b.x + kSlack < a.x + a.w && a.y + kSlack < b.y + b.h && b.y + kSlack < a.y + a.h;
}

bool StartsWith(const std::string& s, const std::string& prefix) { return s.rfind(prefix, 0) == 0; }

bool Inside(const std::string& path, const std::string& ancestor) {
  return path.size() > ancestor.size() && StartsWith(path, ancestor) && path[ancestor.size()] == '/';
}

struct Rules {
  std::vector<std::string> scrolls, clear, covers, atBottom;
};

bool Named(const std::vector<std::string>& names, const std::string& path) {
  for (const auto& n : names)
    if (n == path) return true;
  return false;
}

int Check(const std::string& file, const Rules& rules) {
  const std::vector<std::string>& scrolls = rules.scrolls;
  const std::vector<std::string>& clear = rules.clear;
  std::ifstream in(file);
  nlohmann::json dump = nlohmann::json::parse(in, nullptr, false);
  if (dump.is_discarded() || !dump.contains("screen") || !dump.contains("objects")) {
    std::printf("%s: not a state dump with screen and objects\n", file.c_str());
    return 1;
  }
  const double width = dump["screen"][0].get<double>(), height = dump["screen"][1].get<double>();
  std::vector<Box> banners;
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (path.size() >= 9 && path.compare(path.size() - 9, 9, "/AdBanner") == 0 && o["rect"].is_array())
      banners.push_back(BoxOf(o["rect"]));
  }
  std::vector<std::string> pressable;
  std::vector<std::pair<std::string, Box>> controls, keptClear;
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    if (o.value("pressable", false)) {
      pressable.push_back(path);
      if (o["rect"].is_array() && path.find("AdCanvas") == std::string::npos)
        controls.emplace_back(path, BoxOf(o["rect"]));
    }
    for (const auto& c : clear)
      if (path == c && o["rect"].is_array()) keptClear.emplace_back(path, BoxOf(o["rect"]));
  }
  int faults = 0;
  auto fault = [&](const std::string& path, const char* what) {
    std::printf("%s (%gx%g): %s %s\n", file.c_str(), width, height, path.c_str(), what);
    ++faults;
  };
  for (const auto& o : dump["objects"]) {
    if (!o.value("pressable", false)) continue;
    const std::string path = o["path"].get<std::string>();
    if (path.find("AdCanvas") != std::string::npos) continue;  // the ad's own controls
    const Box bounds = BoxOf(o["bounds"]), rect = BoxOf(o["rect"]);
    // A popup's backdrop takes the presses around it; it is no control.
    if (bounds.x <= 0.5 && bounds.y <= 0.5 && bounds.w >= width - 1 && bounds.h >= height - 1) continue;
    bool scrolling = false;
    for (const auto& s : scrolls) scrolling = scrolling || StartsWith(path, s);
    if (bounds.x < -0.5 || bounds.y < -0.5 || bounds.x + bounds.w > width + 0.5 || bounds.y + bounds.h > height + 0.5)
      fault(path, "reaches past the screen's edge");
    else if (!scrolling && !Same(bounds, rect))
      fault(path, "is cut by a mask");
    for (const Box& banner : banners)
      if (Overlaps(rect, banner)) fault(path, "is under the banner");
  }
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    const bool covers = Named(rules.covers, path), atBottom = Named(rules.atBottom, path);
    if (!covers && !atBottom) continue;
    if (!o["rect"].is_array()) {
      fault(path, "is not on screen");
      continue;
    }
    const Box r = BoxOf(o["rect"]);
    if (covers && !Same(r, {0, 0, width, height})) fault(path, "leaves part of the screen uncovered");
    if (atBottom && std::abs(r.y + r.h - height) > 1.5) fault(path, "does not reach the screen's bottom edge");
  }
  // Two controls on top of each other take each other's presses. A control
  // that holds others (a popup's card, a strip of taps) is a panel: what
  // lies on it is the layout's own choice.
  std::erase_if(controls, [&](const auto& control) {
    for (const auto& p : pressable)
      if (Inside(p, control.first)) return true;
    return false;
  });
  for (size_t i = 0; i < controls.size(); ++i)
    for (size_t j = i + 1; j < controls.size(); ++j) {
      const auto& [a, boxA] = controls[i];
      const auto& [b, boxB] = controls[j];
      if (!Inside(a, b) && !Inside(b, a) && Overlaps(boxA, boxB)) fault(a, ("overlaps " + b).c_str());
    }
  for (const auto& [control, box] : controls)
    for (const auto& [piece, pieceBox] : keptClear)
      if (Overlaps(box, pieceBox)) fault(control, ("covers " + piece).c_str());
  // The tutorial hand points at a control; it must leave the control's label readable.
  std::vector<Box> hand;
  for (const auto& o : dump["objects"])
    if (o["path"].get<std::string>().find("/Hand/Art/") != std::string::npos && o["rect"].is_array())
      hand.push_back(BoxOf(o["rect"]));
  for (const auto& o : dump["objects"]) {
    const std::string path = o["path"].get<std::string>();
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos || path.substr(slash) != "/label" || !o["rect"].is_array()) continue;
    bool ofControl = false;
    for (const auto& p : pressable) ofControl = ofControl || p == path.substr(0, slash);
    if (!ofControl) continue;
    for (const Box& part : hand)
      if (Overlaps(part, BoxOf(o["rect"]))) {
        fault(path, "is covered by the tutorial hand");
        break;
      }
  }
  return faults;
}

}  // namespace

int main(int argc, char** argv) {
  Rules rules;
  std::vector<std::string> files;
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    if (arg == "--scrolls" && i + 1 < argc)
      rules.scrolls.push_back(argv[++i]);
    else if (arg == "--clear" && i + 1 < argc)
      rules.clear.push_back(argv[++i]);
    else if (arg == "--covers" && i + 1 < argc)
      rules.covers.push_back(argv[++i]);
    else if (arg == "--at-bottom" && i + 1 < argc)
      rules.atBottom.push_back(argv[++i]);
    else
      files.push_back(arg);
  }
  if (files.empty()) {
    std::fprintf(stderr,
                 "usage: screen_fit_check [--scrolls PATH]... [--clear PATH]... [--covers PATH]... "
                 "[--at-bottom PATH]... DUMP.json...\n");
    return 2;
  }
  int faults = 0;
  for (const auto& f : files) faults += Check(f, rules);
  return faults == 0 ? 0 : 1;
}
