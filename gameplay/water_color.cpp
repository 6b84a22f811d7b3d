/*
 * Pours liquid through a drop spawner, records each pour and plays the record back for a refill.
 * SaveData stores a colour with its drop count and zeroes the counter; RefillWater later walks
 * those entries, one call per entry, and finishes with the toppings. PileMoveIn and PileMoveOut
 * slide this component's own object vertically. Work that outlasts a frame holds handles and
 * checks them again before use.
 */
#include "gameplay/water_color.h"

#include <cstdlib>

#include "collection/save_data.h"
#include "gameplay/game_play.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/game_object.h"
#include "platform/liquid/drop_spawner.h"
#include "platform/log/log.h"
#include "platform/render/camera.h"
#include "platform/render/sprite_renderer.h"
#include "platform/tween/tween.h"
#include "shell/audio_manager.h"

namespace Scrips::V2 {

namespace {

// Moves only local y: x and z are read afresh at each step, so other changes to them survive. The
// object must not be null, as its id is read at once; if it is destroyed later, the setter does
// nothing.
platform::TweenHandle TweenLocalY(platform::GameObject* object, float y, float seconds) {
  platform::Handle<platform::GameObject> target(object);
  return platform::tween::To([target] { return target ? target->GetTransform().LocalPosition().y : 0.f; },
                             [target](float v) {
                               if (!target) return;
                               platform::Vec3 p = target->GetTransform().LocalPosition();
                               p.y = v;
                               target->GetTransform().LocalPosition(p);
                             },
                             y, seconds)
      .SetEase(platform::Ease::Linear)
      .SetTarget(object->Id());
}

}  // namespace

void WaterColor::SetColorWater(platform::Color c) {
  if (platform::DropSpawner* s = spawner.Get()) s->FillColor(c);
  if (platform::SpriteRenderer* icon = iconColor.Get()) icon->SetColor(c);
}

void WaterColor::Spawn() {
  if (platform::DropSpawner* s = spawner.Get()) s->StartEmitting();
}

void WaterColor::Stop() {
  if (platform::DropSpawner* s = spawner.Get()) s->StopEmitting();
}

bool WaterColor::IsPouring() const {
  const platform::DropSpawner* s = spawner.Get();
  return s && s->IsEmitting();
}

void WaterColor::SaveData(platform::Color c) {
  platform::DropSpawner* s = spawner.Get();
  const int emitted = s ? s->EmittedCount() : 0;
  // Inside this class the plain name SaveData means the method, so the record class needs its full
  // name.
  Scrips::V2::SaveData& record = Scrips::V2::SaveData::Instance();
  // With 40 drops emitted the record says 41; with no spawner it says 1.
  record.SaveDropUsed(std::abs(emitted + 1));
  record.SaveWaterColors(c);
  // Zeroed only after recording, so the next colour's count starts afresh.
  if (s) s->EmittedCount(0);
}

void WaterColor::Renew() {
  if (platform::DropSpawner* s = spawner.Get()) {
    s->Restore();
    s->EmittedCount(0);
  }
  StickerDecoration::Instance().ClearSticker();
}

void WaterColor::ReturnDropsUsedDefault() {
  if (platform::DropSpawner* s = spawner.Get()) s->EmittedCount(0);
}

platform::Routine WaterColor::PileMoveIn(platform::GameObject* transDrop, platform::GameObject* transSpawn,
                                         bool setPile) {
  return MoveIn(platform::Handle<WaterColor>(this), transDrop, transSpawn, setPile);
}

// Static and working on handles because the coroutine is suspended for a frame, during which the
// component or either holder may be destroyed.
platform::Routine WaterColor::MoveIn(platform::Handle<WaterColor> self,
                                     platform::Handle<platform::GameObject> transDrop,
                                     platform::Handle<platform::GameObject> transSpawn, bool setPile) {
  if (!platform::Camera::Main()) co_return;
  if (self && self->objPile) self->objPile->SetActive(setPile);
  co_await platform::NextFrame{};
  // Looked up again after the wait: the camera checked above may be gone.
  platform::Camera* camera = platform::Camera::Main();
  if (!self || !camera) co_return;
  const float top = camera->ScreenToWorldPoint({0, static_cast<float>(camera->PixelHeight()), 0}).y;
  TweenLocalY(self->Owner(), setPile ? top + kPileOffsetVisible : top, kPileMoveInSeconds)
      .OnComplete([transDrop, transSpawn, top] {
        // The holders are placed, and step 1 is set, only when the slide has ended.
        const platform::Vec3 holder{0, top + kHolderOffset, 0};
        if (transDrop) transDrop->GetTransform().LocalPosition(holder);
        if (transSpawn) transSpawn->GetTransform().LocalPosition(holder);
        GamePlay::Instance().IsStep1(true);
      });
}

void WaterColor::PileMoveOut(std::function<void()> callback) {
  TweenLocalY(Owner(), kPileOutHeight, kPileMoveOutSeconds).OnComplete([callback = std::move(callback)] {
    if (callback) callback();
  });
}

void WaterColor::RefillWater(platform::GameObject* trans, int index) {
  GamePlay& gamePlay = GamePlay::Instance();
  gamePlay.IsSpawn(true);
  Scrips::V2::SaveData& record = Scrips::V2::SaveData::Instance();
  AudioManager* audio = AudioManager::Instance();
  // Also the way out for an empty record: with no pours, the first call goes straight to the
  // toppings.
  if (index >= record.PourCount()) {
    gamePlay.IsButtonPressed(false);
    if (audio) audio->StopWaterFall();
    indexWater = 0;
    record.GetToppings(trans);
    return;
  }
  gamePlay.IsButtonPressed(true);
  if (audio) audio->PlayWaterFall();
  StartRoutine(GamePlay::Vibrate());
  SetColorWater(record.GetWaterColors(index));
  platform::DropSpawner* s = spawner.Get();
  if (!s) {
    platform::Log::Error("pouring: no liquid spawner for the refill");
    return;
  }
  // indexWater is the sum of the recorded counts already played back: with 41 and 30 recorded, the
  // calls ask for 41 and then 71.
  const int count = std::abs(record.GetDropUsed(index) + indexWater);
  platform::Handle<WaterColor> self(this);
  platform::Handle<platform::GameObject> spawnPoint(trans);
  // The next entry is started from this callback, not by a loop, so the portions follow one
  // another with kRefillPause between them.
  s->StartEmitting(count, [self, spawnPoint, index] {
    WaterColor* w = self.Get();
    if (!w) return;
    w->Stop();
    w->ReturnDropsUsedDefault();
    w->indexWater += Scrips::V2::SaveData::Instance().GetDropUsed(index);
    platform::tween::DelayedCall(kRefillPause, [self, spawnPoint, index] {
      if (WaterColor* again = self.Get()) again->RefillWater(spawnPoint.Get(), index + 1);
    }).SetTarget(w->Owner()->Id());
  });
}

}  // namespace Scrips::V2
