/*
 * Cycles through a sprite list: ChangeSprite shows one picture, advances the index and starts a
 * delay routine that calls it again.
 */
#include "shell/cup_demo.h"

#include "platform/render/sprite_renderer.h"

void CupDemo::Awake() { _sprCup = GetComponent<platform::SpriteRenderer>(); }

void CupDemo::Start() { ChangeSprite(); }

void CupDemo::ChangeSprite() {
  if (_indexCup < 0 || _indexCup >= static_cast<int>(_grSpritesCup.size())) return;
  if (platform::SpriteRenderer* renderer = _sprCup.Get()) renderer->SetSprite(_grSpritesCup[_indexCup]);
  // Wraps after the last picture: with ten slots, index 9 is followed by 0.
  _indexCup = _indexCup + 1 >= static_cast<int>(_grSpritesCup.size()) ? 0 : _indexCup + 1;
  StartRoutine(IEDelay([this] { ChangeSprite(); }));
}

platform::Routine CupDemo::IEDelay(std::function<void()> callback) {
  co_await platform::WaitSeconds(_timeDelay);
  if (callback) callback();
}
