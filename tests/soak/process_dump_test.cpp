/*
 * Tests the process's memory figures at two levels. The parser is fed made-up status texts and
 * must return the resident and peak sizes in kB, or nothing for a figure it cannot read. On Linux
 * the live tests take real readings, through the state dump or directly, and compare them with
 * zero or with each other, since absolute values differ from run to run.
 */
#include "app/process_dump.h"

#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <ostream>
#include <string>
#include <vector>

#include "platform/core/engine.h"
#include "platform/script/state_dump.h"

namespace {

struct StatusCase {
  const char* name;
  std::string text;
  std::optional<long> rss;
  std::optional<long> peak;
};

// GoogleTest finds this by argument type and prints the case's name instead of its raw bytes.
void PrintTo(const StatusCase& c, std::ostream* out) { *out << c.name; }

class ParseProcessStatusTest : public testing::TestWithParam<StatusCase> {};

TEST_P(ParseProcessStatusTest, ReadsBothFiguresOrLeavesThemEmpty) {
  const app::ProcessMemory memory = app::ParseProcessStatus(GetParam().text);
  EXPECT_EQ(memory.rssKb, GetParam().rss);
  EXPECT_EQ(memory.peakRssKb, GetParam().peak);
  EXPECT_EQ(memory.heapKb, std::nullopt);  // not in the status file
}

const std::string kLinuxStatus =
    "Name:\tfizzmug\nVmPeak:\t 2061888 kB\nVmSize:\t 1999872 kB\nVmHWM:\t  180500 kB\n"
    "VmRSS:\t  173448 kB\nRssAnon:\t   90000 kB\nThreads:\t12\n";

// Each figure is judged by itself: one_missing gives 123 for the resident size and leaves the peak
// empty. A number counts only with the kB unit, so 5 MB is dropped rather than read as 5, and a
// number too big for a long is dropped, not clipped.
INSTANTIATE_TEST_SUITE_P(
    Cases, ParseProcessStatusTest,
    testing::Values(StatusCase{"linux", kLinuxStatus, 173448, 180500},
                    StatusCase{"no_final_newline", "VmHWM:\t10 kB\nVmRSS:\t9 kB", 9, 10},
                    StatusCase{"empty", "", std::nullopt, std::nullopt},
                    // Similar names must not be taken for the figures.
                    StatusCase{"other_vm_lines", "VmPeak:\t5 kB\nVmRSSx:\t6 kB\nRssAnon:\t7 kB\n", std::nullopt,
                               std::nullopt},
                    StatusCase{"no_number", "VmRSS:\t kB\nVmHWM:\tlots kB\n", std::nullopt, std::nullopt},
                    StatusCase{"negative", "VmRSS:\t-5 kB\n", std::nullopt, std::nullopt},
                    StatusCase{"other_unit", "VmRSS:\t5 MB\nVmHWM:\t6\n", std::nullopt, std::nullopt},
                    StatusCase{"one_missing", "VmRSS:\t123 kB\n", 123, std::nullopt},
                    StatusCase{"overflow", "VmRSS:\t99999999999999999999999 kB\n", std::nullopt, std::nullopt}),
    [](const testing::TestParamInfo<StatusCase>& testInfo) { return std::string(testInfo.param.name); });

TEST(ProcessDumpSection, ShowsThisProcessResidentPeakAndHeldMemory) {
  platform::Engine engine;
  platform::script::StateDump dump(engine);
  app::AddProcessDumpSection(dump);
  const auto process = dump.Build()["process"];
  // Off Linux this is the whole check: the section must exist, whatever it holds.
  ASSERT_TRUE(process.is_object());
#ifdef __linux__
  ASSERT_TRUE(process["rss_kb"].is_number_integer());
  ASSERT_TRUE(process["peak_rss_kb"].is_number_integer());
  EXPECT_GT(process["rss_kb"].get<long>(), 0);
  EXPECT_GE(process["peak_rss_kb"].get<long>(), process["rss_kb"].get<long>());
  ASSERT_TRUE(process["heap_kb"].is_number_integer());
  EXPECT_GT(process["heap_kb"].get<long>(), 0);
#endif
}

#ifdef __linux__
// The figures follow what the process really holds: 64 MiB taken and
// touched shows in both, and the held figure falls back when it is given back.
TEST(ProcessDumpSection, FollowsMemoryTakenAndGivenBack) {
  // In kB, the unit of the figures.
  constexpr long kMiB = 1024;
  const app::ProcessMemory before = app::ReadProcessMemory();
  ASSERT_TRUE(before.rssKb && before.heapKb);
  // Filling with a value writes to every page, so the block becomes resident and not merely
  // reserved.
  auto block = std::make_unique<std::vector<char>>(64 * 1024 * 1024, 'x');
  const app::ProcessMemory holding = app::ReadProcessMemory();
  ASSERT_TRUE(holding.rssKb && holding.heapKb);
  // 64 MiB is 65536 kB; asking for 63 here and 60 below leaves room for other changes between the
  // two readings.
  EXPECT_GE(*holding.heapKb - *before.heapKb, 63 * kMiB);
  EXPECT_GE(*holding.rssKb - *before.rssKb, 60 * kMiB);
  EXPECT_GE(*holding.peakRssKb, *holding.rssKb);
  block.reset();
  const app::ProcessMemory after = app::ReadProcessMemory();
  ASSERT_TRUE(after.heapKb);
  // Up to 1 MiB of growth is tolerated, as the test's own work may hold a little memory.
  EXPECT_LE(*after.heapKb - *before.heapKb, 1 * kMiB);
}
#endif

}  // namespace
