#include "platform/device/desktop_web_camera.h"

#include <algorithm>
#include <cmath>

#include "platform/core/engine.h"
#include "platform/log/log.h"
#include "platform/settings/settings.h"

namespace platform {
namespace {

// A slow diagonal colour drift: enough to see that the picture is live.
// Each channel is a product of a column and a row term, so no pixel needs a sine.
void PaintTestPattern(std::vector<uint8_t>& rgba, int width, int height, int64_t frame) {
  // The remainder is taken on the integer, so the float stays precise however long the picture
  // plays. Frame 150 gives a quarter turn, about 1.57.
  const float phase = float(frame % 600) / 600.0f * 6.2831853f;
  std::vector<float> red(width), colCos(width), colSin(width);
  for (int x = 0; x < width; ++x) {
    const float u = float(x) / float(width);
    red[x] = 110 + 60 * std::sin(phase + u * 3);
    colCos[x] = std::cos(phase + u * 2);
    colSin[x] = std::sin(phase + u * 2);
  }
  for (int y = 0; y < height; ++y) {
    const float v = float(y) / float(height);
    // Green depends on the row alone, so one value serves the whole row. It stays within 70 to
    // 170, which fits a byte; red spans 50 to 170 and blue 80 to 200.
    const auto green = static_cast<uint8_t>(120 + 50 * std::sin(phase * 0.7f + v * 2));
    const float rowCos = std::cos(v * 2), rowSin = std::sin(v * 2);
    // The buffer must already hold width * height * 4 bytes; LiveCameraPicture::Play allocates
    // that before the first paint.
    uint8_t* p = &rgba[static_cast<size_t>(y) * width * 4];
    for (int x = 0; x < width; ++x, p += 4) {
      p[0] = static_cast<uint8_t>(red[x]);
      p[1] = green;
      // By cos(a + b) = cos a cos b - sin a sin b this equals cos(phase + 2u + 2v), which is what
      // makes the blue bands run diagonally.
      p[2] = static_cast<uint8_t>(140 + 60 * (colCos[x] * rowCos - colSin[x] * rowSin));
      p[3] = 255;
    }
  }
}

}  // namespace

DesktopWebCamera::DesktopWebCamera(Engine& engine) : engine_(engine), deferred_(engine.GetTime()) {
  Settings& settings = Settings::Of(engine);
  settings.RegisterDefaults(
      "camera", {
                    {"devices", nlohmann::json::array({{{"name", "Desktop camera"}, {"front_facing", true}}})},
                    {"authorization", "granted"},
                    {"answer_delay_seconds", 0.2},
                });
  const nlohmann::json list = settings.GetValue("camera.devices");
  if (!list.is_array()) {
    Log::Warn("camera: settings 'camera.devices' is not a list; no cameras");
    return;
  }
  for (const auto& entry : list) {
    if (!entry.is_object() || !entry.contains("name") || !entry["name"].is_string()) {
      Log::Warn("camera: skipping a camera entry without a name: ", entry.dump());
      continue;
    }
    const auto front = entry.find("front_facing");
    devices_.push_back(
        {entry["name"].get<std::string>(), front != entry.end() && front->is_boolean() && front->get<bool>()});
  }
}

void DesktopWebCamera::RequestAuthorization(std::function<void(bool granted)> done) {
  const Settings& settings = Settings::Of(engine_);
  const std::string answer = settings.GetString("camera.authorization", "granted");
  if (answer != "granted" && answer != "denied")
    Log::Warn("camera: unknown authorization answer '", answer, "'; denied");
  // The answer is fixed when the request is made; changing the setting during the delay affects
  // only later requests.
  const bool granted = answer == "granted";
  deferred_.Post(settings.GetDouble("camera.answer_delay_seconds", 0.2), [this, granted, done = std::move(done)] {
    // Once given, authorization stays: a later denial reaches its callback but does not withdraw
    // it. The flag is set before the callback, so HasAuthorization is already up to date inside
    // it.
    authorized_ = authorized_ || granted;
    if (done) done(granted);
  });
}

std::unique_ptr<LiveCameraPicture> DesktopWebCamera::OpenPicture(const std::string& deviceName, int width, int height) {
  const bool known =
      std::any_of(devices_.begin(), devices_.end(), [&](const WebCamDevice& d) { return d.name == deviceName; });
  if (!known) {
    Log::Warn("camera: no camera named '", deviceName, "'");
    return nullptr;
  }
  return std::make_unique<LiveCameraPicture>(deviceName, width, height, PaintTestPattern);
}

}  // namespace platform
