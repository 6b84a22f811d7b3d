/*
 * Tests the desktop camera and the fake one, mostly as systems of a real Engine, because an
 * authorisation answer only arrives once the engine runs. The desktop camera takes its device list
 * and its answer from Settings, which are filled in before the system is added. The fake takes
 * both from the test.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <vector>

#include "platform/core/engine.h"
#include "platform/device/desktop_web_camera.h"
#include "platform/device/fake_web_camera.h"
#include "platform/settings/settings.h"

using namespace platform;

namespace {

bool HasRearCamera(const WebCamera& cameras) {
  const auto devices = cameras.Devices();
  return std::any_of(devices.begin(), devices.end(), [](const WebCamDevice& d) { return !d.isFrontFacing; });
}

TEST(DesktopWebCamera, HasNoRearCameraUnlessTheSettingsGiveOne) {
  {
    Engine engine;
    auto* cameras = engine.AddSystem(std::make_unique<DesktopWebCamera>(engine));
    EXPECT_FALSE(cameras->Devices().empty());
    EXPECT_FALSE(HasRearCamera(*cameras));
  }
  {
    Engine engine;
    // Only two of the four entries survive: the one without a name and the bare number are
    // skipped. "Back" leaves out front_facing, which then counts as false and makes it the rear
    // camera.
    Settings::Of(engine).LoadText(R"({"camera": {"devices": [
        {"name": "Front", "front_facing": true}, {"name": "Back"}, {"front_facing": false}, 7]}})",
                                  "test");
    auto* cameras = engine.AddSystem(std::make_unique<DesktopWebCamera>(engine));
    EXPECT_EQ(cameras->Devices(), (std::vector<WebCamDevice>{{"Front", true}, {"Back", false}}));
    EXPECT_TRUE(HasRearCamera(*cameras));
  }
}

TEST(DesktopWebCamera, AuthorisationIsAnsweredByTheSettingOnALaterFrame) {
  // "what" stands for an unknown setting: it must still be answered, and as a refusal, so that a
  // typo cannot grant access or leave the caller waiting.
  for (const char* answer : {"granted", "denied", "what"}) {
    Engine engine;
    Settings::Of(engine).Set("camera.authorization", answer);
    auto* cameras = engine.AddSystem(std::make_unique<DesktopWebCamera>(engine));
    std::vector<bool> got;
    cameras->RequestAuthorization([&](bool granted) { got.push_back(granted); });
    EXPECT_TRUE(got.empty());
    engine.RunSeconds(0.5);
    const bool granted = std::string(answer) == "granted";
    EXPECT_EQ(got, (std::vector<bool>{granted})) << answer;
    EXPECT_EQ(cameras->HasAuthorization(), granted);
  }
}

TEST(DesktopWebCamera, PictureOfAListedCameraPlaysAndStops) {
  Engine engine;
  auto* cameras = engine.AddSystem(std::make_unique<DesktopWebCamera>(engine));
  EXPECT_EQ(cameras->OpenPicture("No such camera", 64, 64), nullptr);
  auto picture = cameras->OpenPicture(cameras->Devices()[0].name, 64, 32);
  ASSERT_NE(picture, nullptr);
  EXPECT_FALSE(picture->IsPlaying());
  picture->Play();
  EXPECT_TRUE(picture->IsPlaying());
  // Four bytes a pixel; index 3 is the last byte of the first pixel.
  ASSERT_EQ(picture->Pixels().size(), 64u * 32u * 4u);
  EXPECT_EQ(picture->Pixels()[3], 255);
  const auto first = picture->Pixels();
  for (int i = 0; i < 100; ++i) picture->Refresh();
  EXPECT_NE(picture->Pixels(), first);  // it is live
  picture->Stop();
  EXPECT_FALSE(picture->IsPlaying());
}

TEST(LiveCameraPicture, AbsurdSizesAreCapped) {
  // Each side is limited by itself: the width comes down to kMaxSide and the height goes up from
  // -3 to 1, so neither is ever zero or negative.
  LiveCameraPicture picture("cam", 100000, -3, nullptr);
  EXPECT_EQ(picture.Width(), LiveCameraPicture::kMaxSide);
  EXPECT_EQ(picture.Height(), 1);
}

TEST(FakeWebCamera, TestDecidesTheListAndTheAnswer) {
  Engine engine;
  auto* cameras = engine.AddSystem(std::make_unique<FakeWebCamera>(engine));
  EXPECT_EQ(WebCamera::Find(), cameras);
  cameras->SetDevices({{"Back", false}});
  std::vector<bool> got;
  cameras->RequestAuthorization([&](bool granted) { got.push_back(granted); });
  EXPECT_EQ(cameras->PendingRequests(), 1u);
  // Answer() settles the request, but the callback runs on the next frame, as with the desktop
  // camera.
  cameras->Answer(false);
  EXPECT_TRUE(got.empty());
  engine.RunFrames(1);
  EXPECT_EQ(got, (std::vector<bool>{false}));
  EXPECT_FALSE(cameras->HasAuthorization());
  EXPECT_NE(cameras->OpenPicture("Back", 8, 8), nullptr);
  EXPECT_EQ(cameras->PicturesOpened(), 1);
}

}  // namespace
