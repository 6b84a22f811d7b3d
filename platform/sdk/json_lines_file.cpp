#include "platform/sdk/json_lines_file.h"

#include "platform/files/data_folder.h"
#include "platform/log/log.h"

namespace platform::sdk {

JsonLinesFile::JsonLinesFile(DataFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {}

bool JsonLinesFile::Open() {
  if (out_.IsOpen()) return true;
  if (failed_) return false;
  if (!DataFolder::IsSafeName(name_)) {
    Log::Error("sdk: '", name_, "' is not a plain file name; its lines are dropped");
    failed_ = true;
    return false;
  }
  out_ = FolderFile::OpenForAppending(folder_.FullPath(name_));
  if (!out_.IsOpen()) {
    Log::Error("sdk: cannot open ", folder_.FullPath(name_), " for appending (", out_.Problem(),
               "); its lines are dropped");
    failed_ = true;
    return false;
  }
  return true;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (!Open()) return false;
  // Invalid UTF-8 in an event name must not throw into the game: replace it.
  // One write per line, so a reader never sees half of one.
  const std::string text = line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) + '\n';
  if (!out_.WriteAll(text.data(), text.size())) {
    Log::Error("sdk: writing ", name_, " failed (", out_.Problem(), "); its lines are dropped");
    failed_ = true;
    out_.Close();
    return false;
  }
  ++written_;
  return true;
}

}  // namespace platform::sdk
