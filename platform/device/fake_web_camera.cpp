/*
 * Collects authorisation callbacks until a test answers them all with one value, and opens
 * pictures for listed devices whether or not authorisation was given.
 */
#include "platform/device/fake_web_camera.h"

#include <algorithm>

#include "platform/core/engine.h"

namespace platform {

FakeWebCamera::FakeWebCamera(Engine& engine) : deferred_(engine.GetTime()) {}

void FakeWebCamera::RequestAuthorization(std::function<void(bool granted)> done) {
  pending_.push_back(std::move(done));
}

void FakeWebCamera::Answer(bool granted) {
  std::vector<std::function<void(bool)>> answered;
  // Swapping empties the list, so a request made after this waits for the next Answer.
  answered.swap(pending_);
  for (auto& done : answered) {
    deferred_.Post(0, [this, granted, done = std::move(done)] {
      // Once granted, authorisation stays: a later denial passes false to its callback only.
      authorized_ = authorized_ || granted;
      if (done) done(granted);
    });
  }
}

std::unique_ptr<LiveCameraPicture> FakeWebCamera::OpenPicture(const std::string& deviceName, int width, int height) {
  const bool known =
      std::any_of(devices_.begin(), devices_.end(), [&](const WebCamDevice& d) { return d.name == deviceName; });
  if (!known) return nullptr;
  ++opened_;
  return std::make_unique<LiveCameraPicture>(deviceName, width, height, nullptr);
}

}  // namespace platform
