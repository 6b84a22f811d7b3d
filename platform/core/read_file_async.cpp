#include "platform/core/read_file_async.h"

#include "platform/core/engine.h"

namespace platform {

ReadFileAsync::ReadFileAsync(std::string name) : ReadFileAsync(Engine::Current().Files(), std::move(name)) {}

ReadFileAsync::ReadFileAsync(DataFolder& folder, std::string name) : folder_(&folder), name_(std::move(name)) {}

void ReadFileAsync::await_suspend(Routine::Handle routine) {
  // The result lives in shared state, so a routine destroyed mid-read leaves
  // the callback nothing dangling to write to.
  std::shared_ptr<Result> result = result_;
  WaitState& wait = routine.promise().wait;
  wait = {};
  wait.kind = WaitKind::Until;
  wait.condition = [result] { return result->done; };
  folder_->ReadAsync(name_, [result](std::optional<Bytes> bytes) {
    result->bytes = std::move(bytes);
    result->done = true;
  });
}

std::optional<Bytes> ReadFileAsync::await_resume() { return std::move(result_->bytes); }

}  // namespace platform
