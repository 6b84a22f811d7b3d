#pragma once
// Awaiting an asynchronous read of a file in the data folder from a routine:
//
//   platform::Routine LoadPicture(Thumb& self) {
//     std::optional<platform::Bytes> png = co_await platform::ReadFileAsync{"avatar_3.png"};
//     if (!png) co_return;  // missing, unreadable or an unsafe name
//     ...
//   }
//
// The read runs on the data folder's worker thread; its result arrives in a
// later frame's Pump (start of the frame) and the routine resumes in that
// frame's routine phase. A routine stopped while it waits simply never
// resumes; the finished read is dropped.
#include <memory>
#include <optional>
#include <string>

#include "platform/core/routine.h"
#include "platform/files/data_folder.h"

namespace platform {

class ReadFileAsync {
 public:
  // Reads from the current engine's data folder.
  explicit ReadFileAsync(std::string name);
  ReadFileAsync(DataFolder& folder, std::string name);

  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle routine);
  std::optional<Bytes> await_resume();

 private:
  struct Result {
    bool done = false;
    std::optional<Bytes> bytes;
  };
  DataFolder* folder_;
  std::string name_;
  std::shared_ptr<Result> result_ = std::make_shared<Result>();
};

}  // namespace platform
