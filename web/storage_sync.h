#pragma once
// Keeps the browser's copy of the data folder (IndexedDB, through the page's
// IDBFS mount) close behind the folder itself: after any frame in which a
// file in the folder changed (a store commit, a picture written), it asks
// the page to copy the folder out. The page merges requests that come while
// a copy runs, so a burst of writes costs one or two copies.
#include <cstdint>
#include <string>

#include "platform/core/system.h"

namespace web {

class StorageSync : public platform::System {
 public:
  explicit StorageSync(std::string folder);
  void FrameEnd() override;
  // Copies asked for so far (tests).
  int Requests() const { return requests_; }
  // What the folder looks like now: names, sizes and change times, hashed
  // (log files left out).
  static uint64_t Fingerprint(const std::string& folder);

 private:
  std::string folder_;
  uint64_t last_ = 0;
  int requests_ = 0;
};

}  // namespace web
