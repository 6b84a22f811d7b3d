#pragma once
// Reads the saved cups' pictures for the collection, in record order, off the
// main thread.
//
// Rules:
// - Reading and decoding run on the data folder's worker; the pictures come
//   back to the main thread through the folder's Pump. A few pictures ahead
//   of the one awaited are asked for at once, so a long collection fills in
//   at several entries per frame while the routine still takes one picture
//   at a time, in order.
// - A name read from the store is a plain file name in the data folder; any
//   other name is refused (logged) and gives no picture. A missing, empty,
//   truncated or non-PNG file gives no picture.
// - On the worker each picture is cut to its `crop` (a share of the picture,
//   y from the top: the cup sits in the middle of the drinking view) and
//   shrunk to at most `maxSide` pixels a side: the collection shows hundreds
//   of them at thumbnail size.
// - Main thread only, apart from the work it hands to the worker.
#include <cstddef>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "platform/core/math_types.h"
#include "platform/core/routine.h"
#include "platform/render/image.h"

namespace Scrips::V2 {

class PictureQueue {
 public:
  struct Slot {
    bool done = false;
    std::optional<platform::Image> picture;
  };

  class Take {
   public:
    explicit Take(std::shared_ptr<Slot> slot) : slot_(std::move(slot)) {}
    bool await_ready() const noexcept { return slot_->done; }
    void await_suspend(platform::Routine::Handle routine);
    std::optional<platform::Image> await_resume() { return std::move(slot_->picture); }

   private:
    std::shared_ptr<Slot> slot_;
  };

  explicit PictureQueue(int maxSide = 256, size_t readAhead = 8) : maxSide_(maxSide), readAhead_(readAhead) {}

  void Crop(platform::Rect share) { crop_ = share; }

  // Starts over with these names; reads still under way are forgotten.
  void Reset(std::vector<std::string> names);
  size_t Size() const { return names_.size(); }
  // The picture of names[index] (none when there is no usable picture);
  // also asks for the next few.
  Take Picture(size_t index);

  // Shrinks by whole-pixel box averaging so the longer side is at most maxSide.
  static platform::Image Shrink(const platform::Image& source, int maxSide);
  // The share `crop` of the picture (clamped to it; an empty share keeps all).
  static platform::Image Cut(const platform::Image& source, platform::Rect crop);

 private:
  void Ask(size_t index);

  int maxSide_;
  size_t readAhead_;
  platform::Rect crop_{0, 0, 1, 1};
  std::vector<std::string> names_;
  std::vector<std::shared_ptr<Slot>> slots_;
};

}  // namespace Scrips::V2
