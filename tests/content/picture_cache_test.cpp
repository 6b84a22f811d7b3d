// The painted pictures kept in the data folder: a later launch gets exactly
// what a fresh paint gives, and any doubtful file is painted over.
#include "content/picture_cache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include <sys/wait.h>
#include <unistd.h>
#include <zlib.h>

#include "content/gameplay/icon_art.h"
#include "content/painted_pictures.h"
#include "platform/files/data_folder.h"
#include "platform/log/log.h"
#include "tests/support/temp_folder.h"

namespace content {
namespace {

namespace fs = std::filesystem;
using platform::Bytes;
using platform::DataFolder;

constexpr const char* kSet = "test";

// Real paintings (the game's own icons) and a plain RGB one, with the
// proportions and pivots that must survive the file too; `painted` counts
// the jobs that ran.
PictureJobs Jobs(std::atomic<int>& painted) {
  PictureJobs jobs;
  jobs.emplace_back("icon/play", [&painted] {
    ++painted;
    return PaintedPicture{gameplay::PaintPlayIcon(), 123.5f, {0.25f, 0.75f}};
  });
  jobs.emplace_back("icon/settings", [&painted] {
    ++painted;
    return PaintedPicture{gameplay::PaintSettingsIcon()};
  });
  jobs.emplace_back("plain/rgb", [&painted] {
    ++painted;
    platform::Image image = platform::Image::Blank(7, 3, 3);
    for (size_t i = 0; i < image.pixels.size(); ++i) image.pixels[i] = static_cast<uint8_t>(i * 37);
    return PaintedPicture{image, 0.5f, {-0.125f, 2.f}};
  });
  return jobs;
}

void ExpectSame(const PaintedPictures& a, const PaintedPictures& b) {
  ASSERT_EQ(a.size(), b.size());
  for (const auto& [name, picture] : a) {
    SCOPED_TRACE(name);
    ASSERT_TRUE(b.contains(name));
    const PaintedPicture& other = b.at(name);
    EXPECT_EQ(picture.image.width, other.image.width);
    EXPECT_EQ(picture.image.height, other.image.height);
    EXPECT_EQ(picture.image.channels, other.image.channels);
    EXPECT_TRUE(picture.image.pixels == other.image.pixels);
    EXPECT_EQ(picture.ppu, other.ppu);
    EXPECT_EQ(picture.pivot.x, other.pivot.x);
    EXPECT_EQ(picture.pivot.y, other.pivot.y);
  }
}

// A new checksum over a changed file, as the writer makes it.
void Reseal(Bytes& bytes) {
  const size_t body = bytes.size() - 4;
  const auto crc = static_cast<uint32_t>(crc32(crc32(0L, Z_NULL, 0), bytes.data(), static_cast<uInt>(body)));
  for (int i = 0; i < 4; ++i) bytes[body + i] = static_cast<uint8_t>(crc >> (8 * i));
}

PictureKeeping Keeping(DataFolder& folder, std::string key = "key-one") { return {&folder, kSet, std::move(key)}; }

// Counts the warnings while it lives.
class WarningCount {
 public:
  WarningCount() {
    platform::Log::SetSink([this](platform::LogLevel level, std::string_view) {
      if (level == platform::LogLevel::Warning) ++count_;
    });
  }
  ~WarningCount() { platform::Log::SetSink({}); }
  int Count() const { return count_; }

 private:
  int count_ = 0;
};

class PictureCacheTest : public ::testing::Test {
 protected:
  PaintedPictures Fresh() {
    std::atomic<int> ignored = 0;
    return PaintPictures(Jobs(ignored));
  }
  // One launch on the folder: the pictures it got, and how many it painted.
  PaintedPictures Launch(const std::string& key = "key-one") {
    DataFolder folder(temp_.Path());
    PaintedPictures pictures = PaintPictures(Jobs(painted_), Keeping(folder, key));
    folder.Drain();
    return pictures;
  }
  std::string CacheFile(const std::string& key = "key-one") const {
    return temp_.File(picture_cache::FileName(kSet, key));
  }

  platform::testkit::TempFolder temp_;
  std::atomic<int> painted_ = 0;
};

TEST_F(PictureCacheTest, ALaterLaunchReadsExactlyWhatAFreshPaintGives) {
  const PaintedPictures fresh = Fresh();
  ExpectSame(Launch(), fresh);
  EXPECT_EQ(painted_, 3);
  ASSERT_TRUE(fs::exists(CacheFile()));
  WarningCount warnings;
  ExpectSame(Launch(), fresh);
  EXPECT_EQ(painted_, 3) << "the second launch painted instead of reading";
  EXPECT_EQ(warnings.Count(), 0);
}

// Whatever is wrong with the file, the launch paints afresh (logged once),
// shows the fresh pictures and leaves a good file for the next launch.
TEST_F(PictureCacheTest, ADoubtfulFileIsPaintedOverAndRewritten) {
  const PaintedPictures fresh = Fresh();
  const Bytes good = picture_cache::Encode(fresh, kSet, "key-one");
  Bytes flipped = good;
  flipped[flipped.size() / 2] ^= 0x40;
  Bytes badMagic = good;
  badMagic[0] = 'X';
  Bytes lastByte = good;
  lastByte.back() ^= 1;
  Bytes longer = good;
  longer.push_back(0);
  const struct {
    const char* what;
    Bytes bytes;
  } cases[] = {
      {"empty", {}},
      {"cut to a few bytes", Bytes(good.begin(), good.begin() + 10)},
      {"cut in half", Bytes(good.begin(), good.begin() + good.size() / 2)},
      {"the checksum cut off", Bytes(good.begin(), good.end() - 4)},
      {"a pixel changed", flipped},
      {"the checksum changed", lastByte},
      {"a byte more", longer},
      {"another magic", badMagic},
      {"another key", picture_cache::Encode(fresh, kSet, "key-two")},
      {"another set", picture_cache::Encode(fresh, "other", "key-one")},
      {"fewer pictures", picture_cache::Encode({{"icon/play", fresh.at("icon/play")}}, kSet, "key-one")},
      {"random bytes", Bytes(5000, 0xA7)},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    {
      DataFolder folder(temp_.Path());
      ASSERT_TRUE(folder.Write(picture_cache::FileName(kSet, "key-one"), c.bytes));
    }
    painted_ = 0;
    WarningCount warnings;
    ExpectSame(Launch(), fresh);
    EXPECT_EQ(painted_, 3);
    EXPECT_EQ(warnings.Count(), 1);
    painted_ = 0;
    ExpectSame(Launch(), fresh);
    EXPECT_EQ(painted_, 0) << "the rewritten file was not used";
  }
}

// Sizes are checked before anything is allocated: a damaged count or side
// with a checksum that matches (as a hostile file would have) is refused.
TEST_F(PictureCacheTest, ImpossibleSizesAreRefusedEvenWithAMatchingChecksum) {
  const Bytes good = picture_cache::Encode(Fresh(), kSet, "k");
  // Offsets: magic 8, format 4, key (4 + 1), set (4 + 4), then the count.
  const size_t countAt = 8 + 4 + 5 + 8;
  std::string why;
  Bytes resealed = good;
  Reseal(resealed);
  ASSERT_TRUE(picture_cache::Decode(resealed, kSet, "k", &why)) << why;
  // The first picture ("icon/play") starts after the count; its width after its name.
  const size_t widthAt = countAt + 4 + 4 + 9;
  const struct {
    size_t at;
    uint32_t value;
  } cases[] = {{countAt, 0xFFFFFFFFu}, {countAt, 5000}, {countAt, 4}, {countAt, 0},
               {widthAt, 0xFFFFFFFFu}, {widthAt, 4097}, {widthAt, 0}, {widthAt + 8, 2}};
  for (const auto& c : cases) {
    Bytes bad = good;
    for (int i = 0; i < 4; ++i) bad[c.at + i] = static_cast<uint8_t>(c.value >> (8 * i));
    Reseal(bad);
    EXPECT_FALSE(picture_cache::Decode(bad, kSet, "k", &why)) << c.at << " " << c.value;
  }
}

TEST_F(PictureCacheTest, AFileTooBigIsNotRead) {
  Launch();
  fs::resize_file(CacheFile(), (256ull << 20) + 1);  // sparse: costs no disk
  painted_ = 0;
  WarningCount warnings;
  ExpectSame(Launch(), Fresh());
  EXPECT_EQ(painted_, 3);
  EXPECT_EQ(warnings.Count(), 1);
  EXPECT_LT(fs::file_size(CacheFile()), 1u << 20);
}

// A new build (another key) paints, keeps its own file and removes the
// set's files of other keys; other sets' files and other files stay.
TEST_F(PictureCacheTest, ANewKeyPaintsAndRemovesTheSetsOldFiles) {
  Launch("key-one");
  {
    DataFolder folder(temp_.Path());
    folder.WriteText("painted_other_0123456789abcdef.cache", "another set's");
    folder.WriteText("prefs.txt", "a player's");
  }
  painted_ = 0;
  Launch("key-two");
  EXPECT_EQ(painted_, 3);
  EXPECT_FALSE(fs::exists(CacheFile("key-one")));
  EXPECT_TRUE(fs::exists(CacheFile("key-two")));
  EXPECT_TRUE(fs::exists(temp_.File("painted_other_0123456789abcdef.cache")));
  EXPECT_TRUE(fs::exists(temp_.File("prefs.txt")));
  EXPECT_NE(picture_cache::FileName(kSet, "key-one"), picture_cache::FileName(kSet, "key-two"));
}

// Two processes, one after the other, on one data folder: the second reads
// what the first painted.
TEST_F(PictureCacheTest, ASecondProcessOnTheFolderUsesTheFirstsPictures) {
  auto launchInChild = [this] {
    const pid_t child = ::fork();
    if (child == 0) {
      std::atomic<int> painted = 0;
      {
        DataFolder folder(temp_.Path());
        PaintPictures(Jobs(painted), Keeping(folder));
      }  // the folder finishes its writes as the game closes
      ::_exit(painted.load());
    }
    int status = -1;
    ::waitpid(child, &status, 0);
    return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
  };
  EXPECT_EQ(launchInChild(), 3);
  EXPECT_EQ(launchInChild(), 0);
  ExpectSame(Launch(), Fresh());
  EXPECT_EQ(painted_, 0);
}

TEST(PictureCacheKey, TheBuildHasAKeyAndNamesFilesByIt) {
  EXPECT_EQ(picture_cache::BuildKey().size(), 64u);
  EXPECT_TRUE(DataFolder::IsSafeName(picture_cache::FileName("home", picture_cache::BuildKey())));
  EXPECT_TRUE(
      picture_cache::FileName("home", picture_cache::BuildKey()).starts_with(picture_cache::FilePrefix("home")));
}

}  // namespace
}  // namespace content
