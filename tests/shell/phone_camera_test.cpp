/*
 * Checks how the camera background is opened and closed, using a fake camera in place of a device.
 * The fixture builds the object tree by hand, links it to the component's fields and starts with
 * the camera closed. Each test then opens the camera, answers the permission request itself and
 * runs a few frames before looking, so that the component can act on the answer.
 */
#include "shell/phone_camera.h"

#include <gtest/gtest.h>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/device/fake_web_camera.h"
#include "platform/ui/button.h"
#include "platform/ui/raw_image.h"

using namespace platform;

namespace {

class PhoneCameraTest : public ::testing::Test {
 protected:
  void SetUp() override {
    cameras = engine.AddSystem(std::make_unique<FakeWebCamera>(engine));
    GameObject* root = GameObject::Create("PhoneCamera");
    camera = root->AddComponent<PhoneCamera>();
    camera->BG = GameObject::Create("BG", root);
    camera->cameraBG = GameObject::Create("cameraBG", root);
    camera->cameraBG->SetActive(false);
    camera->cameraBackgroundMaterial = camera->cameraBG->AddComponent<ui::RawImage>();
    camera->openCameraButton = GameObject::Create("openCameraButton", root)->AddComponent<ui::Button>();
    camera->closeCameraButton = GameObject::Create("closeCameraButton", root)->AddComponent<ui::Button>();
    camera->closeCameraButton->Owner()->SetActive(false);
    // The fields are filled before this first frame, so the component never runs a frame with them
    // unset.
    engine.RunFrames(1);
  }

  Engine engine;
  FakeWebCamera* cameras = nullptr;
  PhoneCamera* camera = nullptr;
};

TEST_F(PhoneCameraTest, RefusedPermissionBringsTheNormalBackgroundBack) {
  camera->OpenCamera();
  EXPECT_TRUE(camera->cameraBG->ActiveSelf());
  cameras->Answer(false);
  engine.RunFrames(2);
  EXPECT_TRUE(camera->BG->ActiveSelf());
  EXPECT_FALSE(camera->cameraBG->ActiveSelf());
  EXPECT_TRUE(camera->closeCameraButton->Owner()->ActiveSelf());  // closing restores the open button
  // A refusal does not reset the buttons by itself; it takes this explicit close to swap them
  // back.
  camera->CloseCamera();
  EXPECT_TRUE(camera->openCameraButton->Owner()->ActiveSelf());
  EXPECT_FALSE(camera->closeCameraButton->Owner()->ActiveSelf());
}

TEST_F(PhoneCameraTest, TheRearCameraIsShownAndAFrontOneAloneShowsNoPicture) {
  // The flag marks a front-facing camera. With no rear one in the list, permission alone yields no
  // picture.
  cameras->SetDevices({{"front", true}});
  camera->OpenCamera();
  cameras->Answer(true);
  engine.RunFrames(3);
  EXPECT_FALSE(camera->HasLivePicture());
  EXPECT_TRUE(camera->cameraBG->ActiveSelf());  // stays up, without a picture

  camera->CloseCamera();
  cameras->SetDevices({{"front", true}, {"rear", false}});
  camera->OpenCamera();
  cameras->Answer(true);
  engine.RunFrames(3);
  EXPECT_TRUE(camera->HasLivePicture());
  EXPECT_NE(camera->cameraBackgroundMaterial->GetTexture(), nullptr);
  // Counts both openings: the front-only attempt opened no picture at all, and the second opened
  // just the rear one.
  EXPECT_EQ(cameras->PicturesOpened(), 1);
}

}  // namespace
