#pragma once
// The praise graphic ("Great!", "Yummy!") that pops up somewhere across the
// cup when the decorating step opens. A replayed cup gets none.
#include <memory>
#include <vector>

#include "core/event_param.h"
#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/animation.h"
#include "platform/render/sprite.h"
#include "platform/render/sprite_renderer.h"

namespace Scrips::V2 {

class EffectText : public platform::Component {
 public:
  static constexpr float kSpreadX = 0.8f;
  static constexpr int kUsedGraphics = 3;

  std::vector<std::shared_ptr<const platform::Sprite>> _grSprite;
  platform::Handle<platform::Animation> _animText;
  platform::Handle<platform::SpriteRenderer> _sprEffects;

  void PlayAnim(const EventParam& any);

  void OnEnable() override;
  void OnDisable() override;

 private:
  static platform::Routine IEPlay(platform::Handle<EffectText> self);
};

}  // namespace Scrips::V2
