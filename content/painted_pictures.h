#pragma once
// The procedural art's common ground: a painted picture with how it becomes
// a sprite, a list of named paint jobs run side by side on a few threads, and
// the registration of the results.
//
//   PictureJobs jobs;
//   jobs.push_back({"home/star", [] { return PaintedPicture{PaintStar()}; }});
//   static const PaintedPictures pictures = PaintPictures(jobs, KeptIn(&engine, "home"));
//   RegisterPictures(*registry, pictures);
//
// Rules:
// - A job only paints: it reads constant catalogues and its own picture,
//   touches no engine, no registry and no GL (it runs on another thread).
// - Jobs must not throw.
// - Results come back under their names whatever order the jobs ran in; a
//   name given twice keeps the later job's picture, as a map assignment does.
// - Kept pictures (content/picture_cache.h): a set given a data folder is
//   read from the folder's cache file of this build's key when that file is
//   whole and holds exactly the jobs' names; else it is painted and the file
//   written on the folder's worker thread, and the set's files of other keys
//   removed. A doubtful file is logged once and painted over.
#include <functional>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/render/image.h"

namespace platform {
class DataFolder;
class Engine;
class SpriteRegistry;
}  // namespace platform

namespace content {

struct PaintedPicture {
  platform::Image image;
  float ppu = 100;                   // pixels per world unit
  platform::Vec2 pivot{0.5f, 0.5f};  // share of the picture, from the bottom left
};

using PaintedPictures = std::map<std::string, PaintedPicture>;
using PictureJobs = std::vector<std::pair<std::string, std::function<PaintedPicture()>>>;

// Where a set of pictures is kept between launches; no folder paints every time.
struct PictureKeeping {
  platform::DataFolder* folder = nullptr;
  std::string set;  // a plain word: part of the file name
  std::string key;  // empty: this build's key
};
// The engine's data folder (none without an engine).
PictureKeeping KeptIn(platform::Engine* engine, std::string set);

PaintedPictures PaintPictures(const PictureJobs& jobs, const PictureKeeping& keeping = {});
void RegisterPictures(platform::SpriteRegistry& registry, const PaintedPictures& pictures);

}  // namespace content
