#pragma once
// An engine-wide service with hooks into the frame (physics, rendering,
// input, audio, SDK pumps). Systems are owned by the Engine and outlive every
// scene object, so components may reach them in their destructors.
#include <string>

namespace platform {

class System {
 public:
  virtual ~System() = default;
  // Before anything else in a frame: input, finished file reads, SDK reports.
  virtual void FrameBegin() {}
  // After the components' FixedUpdate of each fixed step.
  virtual void FixedStep(float /*step*/) {}
  // After Update, routines, tweens and LateUpdate: layout, drawing.
  virtual void FrameEnd() {}
  // Just before the active scene's objects are destroyed by a scene switch.
  virtual void SceneUnloading() {}
  // After a scene switch: the new scene is built and its objects are awake.
  virtual void SceneLoaded(const std::string& /*name*/) {}
};

}  // namespace platform
