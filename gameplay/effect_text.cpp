/*
 * While enabled, waits for the decorating step's event, then moves the graphic to a random x,
 * gives it a random sprite and plays its animation, spread over two frames.
 */
#include "gameplay/effect_text.h"

#include <algorithm>

#include "collection/collection_mode.h"
#include "core/event_dispatcher_extension.h"
#include "core/game_random.h"
#include "platform/core/game_object.h"

namespace Scrips::V2 {

void EffectText::OnEnable() {
  EventDispatcherExtension::RegisterListener(*this, EventID::ToppingAndStickerStep, &EffectText::PlayAnim);
}

void EffectText::OnDisable() {
  EventDispatcherExtension::RemoveListener(*this, EventID::ToppingAndStickerStep, &EffectText::PlayAnim);
}

void EffectText::PlayAnim(const EventParam&) {
  if (CollectionMode::Instance().IsCollection()) return;
  StartRoutine(IEPlay(this));
}

platform::Routine EffectText::IEPlay(platform::Handle<EffectText> self) {
  co_await platform::NextFrame{};
  // The object may be gone after a wait, so the handle is tested before each use.
  if (!self) co_return;
  platform::Transform& t = self->GetTransform();
  t.LocalPosition({GameRandom::Range(-kSpreadX, kSpreadX), t.LocalPosition().y, 0});
  // With two sprites listed, choices is 2; with none it is 0 and the present sprite stays.
  const int choices = std::min(kUsedGraphics, static_cast<int>(self->_grSprite.size()));
  if (platform::SpriteRenderer* shown = self->_sprEffects.Get(); shown && choices > 0)
    shown->SetSprite(self->_grSprite[GameRandom::Range(0, choices)]);
  co_await platform::NextFrame{};
  if (!self) co_return;
  if (platform::Animation* animation = self->_animText.Get()) animation->Play();
}

}  // namespace Scrips::V2
