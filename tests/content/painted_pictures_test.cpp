/*
 * Runs batches of named picture jobs and checks that each result is filed under its own job's name
 * and can then be registered as a sprite. Every numbered job puts its number into both width and
 * ppu, so a result under the wrong name shows up in the comparison.
 */
#include "content/painted_pictures.h"

#include <gtest/gtest.h>

#include <string>

#include "platform/render/sprite_registry.h"

namespace content {
namespace {

// Each job's picture says which job made it: its width is the job's number.
PictureJobs NumberedJobs(int count) {
  PictureJobs jobs;
  for (int i = 1; i <= count; ++i)
    jobs.emplace_back("picture/" + std::to_string(i), [i] {
      // The number is captured by value because the job runs after the loop has ended, when a
      // reference to i would dangle.
      return PaintedPicture{platform::Image::Blank(i, 1), static_cast<float>(i), {0.5f, 0.25f}};
    });
  return jobs;
}

TEST(PaintPictures, EveryJobsPictureComesBackUnderItsNameAndRegisters) {
  const PaintedPictures pictures = PaintPictures(NumberedJobs(40));
  ASSERT_EQ(pictures.size(), 40u);
  for (int i = 1; i <= 40; ++i) {
    const PaintedPicture& picture = pictures.at("picture/" + std::to_string(i));
    EXPECT_EQ(picture.image.width, i);
    EXPECT_EQ(picture.ppu, static_cast<float>(i));
  }

  platform::SpriteRegistry registry;
  RegisterPictures(registry, pictures);
  const auto sprite = registry.Find("picture/7");
  ASSERT_NE(sprite, nullptr);
  EXPECT_EQ(sprite->pixelsPerUnit, 7.f);
  EXPECT_EQ(sprite->pivot.y, 0.25f);
}

TEST(PaintPictures, ANameGivenTwiceKeepsTheLaterJob) {
  PictureJobs jobs = NumberedJobs(3);
  // Two jobs now share a name, with widths 1 and 9; reading 9 shows that the later one in the list
  // won.
  jobs.emplace_back("picture/1", [] { return PaintedPicture{platform::Image::Blank(9, 1)}; });
  EXPECT_EQ(PaintPictures(jobs).at("picture/1").image.width, 9);
  EXPECT_TRUE(PaintPictures({}).empty());
}

}  // namespace
}  // namespace content
