#include "content/painted_pictures.h"

#include "platform/core/parallel_for.h"
#include "platform/render/sprite_registry.h"

namespace content {

PaintedPictures PaintPictures(const PictureJobs& jobs) {
  // The art is painted on the CPU before the first screen shows, and most of
  // the launch was spent on it; the pictures do not depend on each other.
  std::vector<PaintedPicture> results(jobs.size());
  platform::ParallelFor(jobs.size(), 4, [&](size_t i) { results[i] = jobs[i].second(); });
  PaintedPictures out;
  for (size_t i = 0; i < jobs.size(); ++i) out[jobs[i].first] = std::move(results[i]);
  return out;
}

void RegisterPictures(platform::SpriteRegistry& registry, const PaintedPictures& pictures) {
  for (const auto& [name, picture] : pictures) registry.Register(name, picture.image, picture.ppu, picture.pivot);
}

}  // namespace content
