#pragma once
// An append-only file of one JSON object per line in the data folder, the
// record that the simulated analytics and attribution services keep.
//
// Each Append writes one whole line and flushes it, so a crash loses at most
// the line being written and a reader never sees half of one. A file that
// cannot be opened is logged once; later lines are dropped. A symbolic link
// in the file's place is not followed (folder_file.h).
#include <string>

#include <nlohmann/json.hpp>

#include "platform/files/folder_file.h"

namespace platform {
class DataFolder;
}

namespace platform::sdk {

class JsonLinesFile {
 public:
  // `name` is a plain file name inside the data folder.
  JsonLinesFile(DataFolder& folder, std::string name);

  bool Append(const nlohmann::ordered_json& line);
  const std::string& Name() const { return name_; }
  size_t LinesWritten() const { return written_; }

 private:
  bool Open();

  DataFolder& folder_;
  std::string name_;
  FolderFile out_;
  bool failed_ = false;
  size_t written_ = 0;
};

}  // namespace platform::sdk
