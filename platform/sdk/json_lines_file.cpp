/*
 * Opens the file on the first Append, not in the constructor, and keeps it open between lines. The
 * first failure to open or write sets failed_, which is not cleared again, so later lines return
 * false without another log entry. The folder is held by reference and must outlive this object.
 */
#include "platform/sdk/json_lines_file.h"

#include "platform/files/data_folder.h"
#include "platform/log/log.h"

namespace platform::sdk {

JsonLinesFile::JsonLinesFile(DataFolder& folder, std::string name) : folder_(folder), name_(std::move(name)) {}

bool JsonLinesFile::Open() {
  if (out_.is_open()) return true;
  if (failed_) return false;
  if (!DataFolder::IsSafeName(name_)) {
    Log::Error("sdk: '", name_, "' is not a plain file name; its lines are dropped");
    failed_ = true;
    return false;
  }
  out_.open(folder_.FullPath(name_), std::ios::out | std::ios::app | std::ios::binary);
  if (!out_) {
    Log::Error("sdk: cannot open ", folder_.FullPath(name_), " for appending; its lines are dropped");
    failed_ = true;
    return false;
  }
  return true;
}

bool JsonLinesFile::Append(const nlohmann::ordered_json& line) {
  if (!Open()) return false;
  // Invalid UTF-8 in an event name must not throw into the game: replace it.
  out_ << line.dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace) << '\n';
  out_.flush();
  if (!out_) {
    Log::Error("sdk: writing ", name_, " failed; its lines are dropped");
    // Open tests is_open() before failed_, so the stream must also be closed or the next Append
    // would try to write again.
    failed_ = true;
    out_.close();
    return false;
  }
  ++written_;
  return true;
}

}  // namespace platform::sdk
