/*
 * Reads the command line in one pass from left to right and fills a ParsedOptions. Options with a
 * value go through two local helpers that take the next word and move the loop's index past it.
 * The first bad argument sets the error and returns at once, leaving the options read so far in
 * place, so the error has to be looked at first. Rules about pairs of options are checked after
 * the loop, which makes their order on the line irrelevant.
 */
#include "app/app_options.h"

#include <cerrno>
#include <climits>
#include <cstdlib>
#include <string>
#include <string_view>

namespace app {
namespace {

// "1080x2400": two whole numbers of pixels, neither zero nor absurd.
bool ParseScreenSize(const std::string& text, int& width, int& height) {
  const size_t x = text.find('x');
  // An empty side, as in "1080x" or "x2400", stops here; std::stoi would throw on it.
  if (x == std::string::npos || x == 0 || x + 1 == text.size()) return false;
  auto side = [](const std::string& part, int& out) {
    // Five digits cannot overflow std::stoi, so 99999 gets as far as the range test and fails
    // there. A second x, as in "1x2x3", stays in the right-hand part and fails as a non-digit.
    if (part.size() > 5 || part.find_first_not_of("0123456789") != std::string::npos) return false;
    out = std::stoi(part);
    return out > 0 && out <= kMaxScreenSide;
  };
  return side(text.substr(0, x), width) && side(text.substr(x + 1), height);
}

}  // namespace

const char* Usage() {
  return "usage: fizzmug [--version] [--headless] [--frames N] [--data-dir DIR] [--settings FILE]\n"
         "               [--seed N] [--scene NAME] [--size WxH] [--script FILE | --autoplay]\n";
}

ParsedOptions ParseOptions(int argc, const char* const* argv) {
  ParsedOptions parsed;
  AppOptions& o = parsed.options;
  for (int i = 1; i < argc; ++i) {
    const std::string_view arg = argv[i];
    auto value = [&](std::string& out) {
      if (i + 1 >= argc) {
        parsed.error = std::string(arg) + " needs a value";
        return false;
      }
      // The next word is taken whatever it looks like: "--scene --headless" asks for a scene named
      // --headless.
      out = argv[++i];
      return true;
    };
    // A whole number from 0 to `most`; a larger one would wrap where it is stored.
    // long long: a 32-bit long (WebAssembly) holds no UINT_MAX.
    auto number = [&](long long& out, long long most = INT_MAX) {
      std::string text;
      if (!value(text)) return false;
      char* end = nullptr;
      errno = 0;
      out = std::strtoll(text.c_str(), &end, 10);
      // For "" strtoll stops at once on the terminator, so the end check alone would accept it as
      // 0; "12a" stops on the a.
      if (text.empty() || *end != '\0' || out < 0 || out > most || errno == ERANGE) {
        parsed.error = std::string(arg) + " needs a whole number, not '" + text + "'";
        return false;
      }
      return true;
    };
    long long n = 0;
    if (arg == "--version")
      o.version = true;
    else if (arg == "--help" || arg == "-h")
      o.help = true;
    else if (arg == "--headless")
      o.headless = true;
    else if (arg == "--autoplay")
      o.autoplay = true;
    else if (arg == "--frames") {
      if (!number(n)) return parsed;
      o.frames = static_cast<int>(n);
    } else if (arg == "--seed") {
      if (!number(n, UINT_MAX)) return parsed;
      o.seed = static_cast<unsigned>(n);
    } else if (arg == "--classic") {
      if (!number(n)) return parsed;
      o.classicLevel = static_cast<int>(n);
    } else if (arg == "--drink") {
      o.classicDrink = true;
    } else if (arg == "--data-dir") {
      if (!value(o.dataDir)) return parsed;
    } else if (arg == "--settings") {
      if (!value(o.settingsFile)) return parsed;
    } else if (arg == "--script") {
      if (!value(o.scriptFile)) return parsed;
    } else if (arg == "--scene") {
      if (!value(o.scene)) return parsed;
    } else if (arg == "--size") {
      std::string text;
      if (!value(text)) return parsed;
      if (!ParseScreenSize(text, o.width, o.height)) {
        parsed.error = "--size needs WIDTHxHEIGHT in pixels (at most " + std::to_string(kMaxScreenSide) +
                       " each), not '" + text + "'";
        return parsed;
      }
    } else {
      parsed.error = "unknown option " + std::string(arg);
      return parsed;
    }
  }
  if (o.autoplay && !o.scriptFile.empty()) parsed.error = "--script and --autoplay exclude each other";
  // The optional is tested for presence, so --classic 0 counts as a level.
  if (o.classicDrink && !o.classicLevel) parsed.error = "--drink goes with --classic LEVEL";
  return parsed;
}

}  // namespace app
