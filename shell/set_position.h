#pragma once
// Pins an object to the middle of one screen edge, at start. SetPosition
// takes the whole converted point; SetPositionKeepZ keeps the object's own z.
#include "platform/core/component.h"
#include "platform/core/math_types.h"

enum class Position { Top = 0, Bot = 1, Right = 2, Left = 3 };

// The screen point of an edge, from integer halves of the pixel sizes.
platform::Vec2 EdgePoint(Position position, int width, int height);

class SetPosition : public platform::Component {
 public:
  Position position = Position::Top;
  platform::Vec3 pos;  // kept for the scene data; not used

  void Start() override { SetTransCamToTarget(); }
  void SetTransCamToTarget();
  platform::Vec3 GetTransCam(float x = 0, float y = 0) const;
};

class SetPositionKeepZ : public platform::Component {
 public:
  using Position = ::Position;
  Position position = Position::Top;
  platform::Vec3 pos;

  void Start() override { SetTransCamToTarget(); }
  void SetTransCamToTarget();
  platform::Vec3 GetTransCam(float x = 0, float y = 0) const;
};
