/*
 * Feeds every kept input file to the reader check that belongs to its folder. Each row of the
 * target table becomes one test, which lists the folder, reads each file as raw bytes and expects
 * the check to return an empty string. Logging is silenced while a test runs.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <ostream>
#include <string>
#include <string_view>
#include <vector>

#include "fuzz/checks/reader_checks.h"
#include "platform/log/log.h"

namespace {

struct Target {
  const char* folder;  // below fuzz/regressions/, as the fuzz target is named
  // Returns an empty string when the input was handled properly; other text ends up in the test's
  // failure message.
  std::string (*check)(fuzz::Bytes);
};

const Target kTargets[] = {
    {"info_cup", fuzz::CheckInfoCupRecord}, {"lock_time_list", fuzz::CheckLockTimeList},
    {"settings", fuzz::CheckSettingsFile},  {"remote_values", fuzz::CheckRemoteValuesFile},
    {"script", fuzz::CheckScript},          {"png", fuzz::CheckPngPicture},
    {"data_file", fuzz::CheckDataFile},
};

// GoogleTest finds this by argument lookup and prints the folder name instead of the struct's raw
// bytes.
void PrintTo(const Target& target, std::ostream* out) { *out << target.folder; }

std::vector<std::filesystem::path> FilesIn(const std::filesystem::path& folder) {
  std::vector<std::filesystem::path> files;
  // With an error code, a folder that cannot be opened gives an empty list instead of an
  // exception, and the test's own assertion then reports it.
  std::error_code ec;
  for (const auto& entry : std::filesystem::directory_iterator(folder, ec))
    if (entry.is_regular_file()) files.push_back(entry.path());
  // Directory order is unspecified, so sorting keeps runs and their failures in the same order.
  std::sort(files.begin(), files.end());
  return files;
}

std::vector<uint8_t> ReadBytes(const std::filesystem::path& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class FuzzRegressions : public ::testing::TestWithParam<Target> {
 protected:
  // The inputs are malformed on purpose; their log lines say nothing here.
  void SetUp() override {
    platform::Log::SetSink([](platform::LogLevel, std::string_view) {});
  }
  // The sink is shared by the whole process, so it is put back for whatever runs next.
  void TearDown() override { platform::Log::SetSink(nullptr); }
};

TEST_P(FuzzRegressions, EveryKeptInputReadsWithoutAWrongResult) {
  const std::filesystem::path folder = std::filesystem::path(FIZZMUG_FUZZ_REGRESSIONS) / GetParam().folder;
  const auto files = FilesIn(folder);
  // A renamed or emptied folder would otherwise pass by checking nothing.
  ASSERT_FALSE(files.empty()) << "no inputs in " << folder;
  for (const auto& file : files) {
    const std::vector<uint8_t> bytes = ReadBytes(file);
    EXPECT_EQ(GetParam().check(bytes), "") << file.filename();
  }
}

INSTANTIATE_TEST_SUITE_P(Readers, FuzzRegressions, ::testing::ValuesIn(kTargets),
                         [](const ::testing::TestParamInfo<Target>& testInfo) {
                           return std::string(testInfo.param.folder);
                         });

}  // namespace
