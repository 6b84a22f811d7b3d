/*
 * Turns a list of file names into thumbnails that a routine awaits one at a time. Picture asks for
 * the wanted one and some after it; Ask gives each a shared slot and sends the reading, cutting
 * and shrinking to the worker. The callback fills the slot and marks it done, which is what a
 * waiting Take looks for. Crop has to be set before Picture, as Ask copies it into the work.
 */
#include "collection/picture_queue.h"

#include <algorithm>

#include "platform/core/engine.h"
#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "platform/render/png_codec.h"

namespace Scrips::V2 {

void PictureQueue::Take::await_suspend(platform::Routine::Handle routine) {
  platform::WaitState& wait = routine.promise().wait;
  wait = {};
  wait.kind = platform::WaitKind::Until;
  // The shared pointer keeps the slot valid even if the queue is reset or replaced while the
  // routine waits.
  wait.condition = [slot = slot_] { return slot->done; };
}

void PictureQueue::Reset(std::vector<std::string> names) {
  names_ = std::move(names);
  slots_.assign(names_.size(), nullptr);
}

PictureQueue::Take PictureQueue::Picture(size_t index) {
  if (index >= names_.size()) {
    auto none = std::make_shared<Slot>();
    none->done = true;
    return Take(none);
  }
  // With 300 names and a read-ahead of 8, index 0 asks for 0 to 8 and index 1 adds just 9; near
  // the end the range stops at 300.
  const size_t end = std::min(names_.size(), index + 1 + readAhead_);
  for (size_t i = index; i < end; ++i) Ask(i);
  return Take(slots_[index]);
}

void PictureQueue::Ask(size_t index) {
  if (slots_[index]) return;
  auto slot = std::make_shared<Slot>();
  slots_[index] = slot;
  const std::string& name = names_[index];
  platform::DataFolder& files = platform::Engine::Current().Files();
  if (!platform::DataFolder::IsSafeName(name)) {
    if (!name.empty())
      platform::Log::Warn("collection: refusing picture name '", name, "' (not a file of the data folder)");
    slot->done = true;
    return;
  }
  // The worker fills `result`; the slot itself only changes on the main thread.
  auto result = std::make_shared<std::optional<platform::Image>>();
  files.RunAsync(
      [result, path = files.FullPath(name), maxSide = maxSide_, crop = crop_] {
        std::optional<platform::Bytes> bytes = platform::DataFolder::ReadWholeFile(path);
        if (!bytes || bytes->empty()) return;
        platform::Image decoded = platform::DecodePng(*bytes);
        // Cutting first spends maxSide on the part that is kept. For the top half of a 1000x2000
        // picture and a limit of 256, the step is 4 and the result 250x250; shrinking first would
        // take step 8 and leave 125x125.
        if (decoded.Valid()) *result = Shrink(Cut(decoded, crop), maxSide);
      },
      [slot, result, name] {
        if (!*result) platform::Log::Info("collection: ", name, " gives no picture");
        slot->picture = std::move(*result);
        slot->done = true;
      });
}

platform::Image PictureQueue::Cut(const platform::Image& source, platform::Rect crop) {
  if (!source.Valid() || crop.width <= 0 || crop.height <= 0) return source;
  auto at = [](float share, int size) {
    return std::clamp(static_cast<int>(share * static_cast<float>(size)), 0, size);
  };
  const int x0 = at(crop.x, source.width), x1 = at(crop.x + crop.width, source.width);
  const int y0 = at(crop.y, source.height), y1 = at(crop.y + crop.height, source.height);
  // Also reached when the share lies outside the picture or rounds down to no pixels.
  if (x1 <= x0 || y1 <= y0) return source;
  if (x0 == 0 && y0 == 0 && x1 == source.width && y1 == source.height) return source;
  platform::Image out = platform::Image::Blank(x1 - x0, y1 - y0, source.channels);
  const size_t rowBytes = out.Stride();
  for (int y = y0; y < y1; ++y) std::copy_n(source.Pixel(x0, y), rowBytes, out.Pixel(0, y - y0));
  return out;
}

platform::Image PictureQueue::Shrink(const platform::Image& source, int maxSide) {
  if (!source.Valid() || maxSide <= 0) return {};
  const int longer = std::max(source.width, source.height);
  // Rounded up so the longer side cannot exceed maxSide: 1000 against 256 gives step 4 and 250
  // pixels, where step 3 would give 333.
  const int step = (longer + maxSide - 1) / maxSide;
  if (step <= 1) return source;
  const int width = std::max(1, source.width / step), height = std::max(1, source.height / step);
  platform::Image out = platform::Image::Blank(width, height, source.channels);
  const int channels = source.channels;
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      int sum[4] = {0, 0, 0, 0};
      for (int dy = 0; dy < step; ++dy) {
        const uint8_t* row = source.Pixel(x * step, y * step + dy);
        for (int dx = 0; dx < step; ++dx)
          for (int c = 0; c < channels; ++c) sum[c] += row[dx * channels + c];
      }
      uint8_t* target = out.Pixel(x, y);
      for (int c = 0; c < channels; ++c) target[c] = static_cast<uint8_t>(sum[c] / (step * step));
    }
  return out;
}

}  // namespace Scrips::V2
