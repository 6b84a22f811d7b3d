#pragma once
// What a script needs from the running game beyond the engine itself: the
// frame loop, the controls, the device and the picture. The app implements
// it over the real services; tests implement it over fakes.
#include <string>

#include "platform/core/math_types.h"

namespace platform::script {

class ScriptHost {
 public:
  virtual ~ScriptHost() = default;
  // One frame at the target frame rate (virtual time headless, paced in a window).
  virtual void AdvanceFrame() = 0;
  // Control commands return an empty string, or why the control cannot be used.
  virtual std::string Press(const std::string& name) = 0;
  virtual std::string Release(const std::string& name) = 0;
  virtual std::string Click(const std::string& name) = 0;
  virtual void SetAcceleration(Vec3 g) = 0;
  virtual void Shake() = 0;
  virtual void SetNetwork(bool online) = 0;
  virtual bool Screenshot(const std::string& path) = 0;
};

}  // namespace platform::script
