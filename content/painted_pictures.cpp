#include "content/painted_pictures.h"

#include <memory>
#include <set>
#include <string_view>

#include "content/picture_cache.h"
#include "platform/core/engine.h"
#include "platform/core/parallel_for.h"
#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "platform/render/sprite_registry.h"

namespace content {
namespace {

// Files bigger than this are not read: the game's art is far smaller.
constexpr uint64_t kMaxCacheBytes = 256ull << 20;

PaintedPictures Paint(const PictureJobs& jobs) {
  // The art is painted on the CPU before the first screen shows, and most of
  // the launch was spent on it; the pictures do not depend on each other.
  std::vector<PaintedPicture> results(jobs.size());
  platform::ParallelFor(jobs.size(), 4, [&](size_t i) { results[i] = jobs[i].second(); });
  PaintedPictures out;
  for (size_t i = 0; i < jobs.size(); ++i) out[jobs[i].first] = std::move(results[i]);
  return out;
}

// A file of the right key holds these jobs' pictures; a test of that costs little.
bool HoldsExactly(const PaintedPictures& pictures, const PictureJobs& jobs) {
  std::set<std::string_view> names;
  for (const auto& job : jobs) names.insert(job.first);
  if (names.size() != pictures.size()) return false;
  for (std::string_view name : names)
    if (!pictures.contains(std::string(name))) return false;
  return true;
}

std::optional<PaintedPictures> ReadKept(platform::DataFolder& folder, const std::string& set, const std::string& key,
                                        const PictureJobs& jobs) {
  const std::string name = picture_cache::FileName(set, key);
  std::optional<uint64_t> size;
  for (const platform::FileInfo& file : folder.List())
    if (file.name == name) size = file.size;
  if (!size) return std::nullopt;  // a first launch, or a new build: nothing to say
  std::string why;
  std::optional<PaintedPictures> pictures;
  if (*size > kMaxCacheBytes) {
    why = "too big (" + std::to_string(*size) + " bytes)";
  } else if (std::optional<platform::Bytes> bytes = folder.Read(name); !bytes) {
    why = "unreadable";
  } else if ((pictures = picture_cache::Decode(*bytes, set, key, &why)) && !HoldsExactly(*pictures, jobs)) {
    pictures.reset();
    why = "other pictures than this build paints";
  }
  if (!pictures) platform::Log::Warn("painted pictures: ", name, " is ", why, "; painting them afresh");
  return pictures;
}

void Keep(platform::DataFolder& folder, const std::string& set, const std::string& key,
          const PaintedPictures& pictures) {
  const std::string name = picture_cache::FileName(set, key);
  for (const platform::FileInfo& file : folder.List())
    if (file.name != name && file.name.starts_with(picture_cache::FilePrefix(set))) folder.Remove(file.name);
  for (const auto& [pictureName, picture] : pictures) {
    if (!picture.image.Valid()) return;  // a picture the format cannot hold: paint it each time
  }
  // A copy, since the caller keeps the pictures and may outlive the folder;
  // the encoding runs on the folder's worker thread, not in the launch.
  auto copy = std::make_shared<const PaintedPictures>(pictures);
  folder.WriteAsync(name, [copy, set, key] { return picture_cache::Encode(*copy, set, key); });
}

}  // namespace

PictureKeeping KeptIn(platform::Engine* engine, std::string set) {
  return {engine ? &engine->Files() : nullptr, std::move(set), {}};
}

PaintedPictures PaintPictures(const PictureJobs& jobs, const PictureKeeping& keeping) {
  if (!keeping.folder) return Paint(jobs);
  const std::string key = keeping.key.empty() ? std::string(picture_cache::BuildKey()) : keeping.key;
  if (std::optional<PaintedPictures> kept = ReadKept(*keeping.folder, keeping.set, key, jobs)) return std::move(*kept);
  PaintedPictures painted = Paint(jobs);
  Keep(*keeping.folder, keeping.set, key, painted);
  return painted;
}

void RegisterPictures(platform::SpriteRegistry& registry, const PaintedPictures& pictures) {
  for (const auto& [name, picture] : pictures) registry.Register(name, picture.image, picture.ppu, picture.pivot);
}

}  // namespace content
