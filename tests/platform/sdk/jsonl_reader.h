#pragma once
// Reads a JSON-lines file of the data folder back, failing the test on any
// line that is not one whole JSON object.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/files/data_folder.h"

namespace sdk_test {

inline std::vector<nlohmann::ordered_json> ReadJsonLines(const platform::DataFolder& folder, const std::string& name) {
  std::vector<nlohmann::ordered_json> lines;
  auto text = folder.ReadText(name);
  if (!text) return lines;
  EXPECT_TRUE(text->empty() || text->back() == '\n') << name << " ends in half a line";
  std::istringstream in(*text);
  std::string line;
  while (std::getline(in, line)) {
    auto parsed = nlohmann::ordered_json::parse(line, nullptr, false);
    EXPECT_FALSE(parsed.is_discarded()) << "not JSON: " << line;
    EXPECT_TRUE(parsed.is_object()) << "not an object: " << line;
    lines.push_back(parsed);
  }
  return lines;
}

}  // namespace sdk_test
