#pragma once
// The demonstration cup of the home screen: shows its pictures one after the
// other, each for _timeDelay seconds of game time, for as long as it lives.
// An empty picture list shows nothing and schedules nothing.
#include <functional>
#include <memory>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/render/sprite.h"

namespace platform {
class SpriteRenderer;
}

class CupDemo : public platform::Component {
 public:
  // A fresh component has ten empty slots; the template sets the pictures.
  std::vector<std::shared_ptr<const platform::Sprite>> _grSpritesCup =
      std::vector<std::shared_ptr<const platform::Sprite>>(10);
  float _timeDelay = 1.0f;

  void ChangeSprite();
  // Waits _timeDelay seconds of game time, then runs the callback if there is one.
  platform::Routine IEDelay(std::function<void()> callback);

  // Index of the next picture to show (state dumps, tests).
  int IndexCup() const { return _indexCup; }

  void Awake() override;
  void Start() override;

 private:
  platform::Handle<platform::SpriteRenderer> _sprCup;
  int _indexCup = 0;
};
