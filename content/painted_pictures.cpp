#include "content/painted_pictures.h"

#include <algorithm>
#include <atomic>
#include <thread>

#include "platform/render/sprite_registry.h"

namespace content {

PaintedPictures PaintPictures(const PictureJobs& jobs) {
  // The art is painted on the CPU before the first screen shows, and most of
  // the launch was spent on it; the pictures do not depend on each other.
  std::vector<PaintedPicture> results(jobs.size());
  std::atomic<size_t> next{0};
  auto work = [&] {
    for (size_t i = next++; i < jobs.size(); i = next++) results[i] = jobs[i].second();
  };
  const unsigned threads =
      static_cast<unsigned>(std::min<size_t>(std::clamp(std::thread::hardware_concurrency(), 1u, 4u), jobs.size()));
  {
    std::vector<std::jthread> helpers;
    for (unsigned t = 1; t < threads; ++t) helpers.emplace_back(work);
    work();
  }
  PaintedPictures out;
  for (size_t i = 0; i < jobs.size(); ++i) out[jobs[i].first] = std::move(results[i]);
  return out;
}

void RegisterPictures(platform::SpriteRegistry& registry, const PaintedPictures& pictures) {
  for (const auto& [name, picture] : pictures) registry.Register(name, picture.image, picture.ppu, picture.pivot);
}

}  // namespace content
