#pragma once
// The end-of-drink popup: one of ten praise texts with an opening clip, and
// "again", which closes it (closing clip, 1 s), may show an interstitial and
// then waits for a shake to refill the cup: the shake hint shows, tilting
// stops drinking, the shake detector is armed and gravity is (0, -5).
//
// Every display (the first included) plays the opening clip and picks a
// text; the first display also binds the button, so on the first display
// both happen twice and the second pick stays. Outside the "GamePlay" scene
// it shows itself as it is. A second press of "again" while it closes is
// ignored, so the popup goes back to the pool once. Leaving with Home while
// it is open closes it at once, and so does leaving the drink it was shown
// for in any other way (another scene, or the drink screen loaded again).
#include <string>
#include <vector>

#include "core/singleton.h"
#include "platform/core/object.h"
#include "platform/render/animation.h"
#include "platform/ui/button.h"
#include "platform/ui/label.h"

namespace Scrips::V2 {

class GamePlay;

class PopupEndGame : public Scrips::GameManagement::Singleton<PopupEndGame> {
 public:
  static constexpr const char* kOpenClip = "AnimPopupEndGameOpen";
  static constexpr const char* kCloseClip = "AnimPopupEndGameClose";
  static constexpr int kTexts = 10;
  static constexpr float kCloseDelay = 1;
  static constexpr float kShakeGravity = -5;

  PopupEndGame() : _grText(kTexts) {}

  platform::Handle<platform::ui::Button> _btnAgain;
  platform::Handle<platform::Animation> _animPopup;
  platform::Handle<platform::ui::Label> _text;
  std::vector<std::string> _grText;

  void HandleButtonAgain();

  void OnEnable() override;
  void OnDisable() override;
  void Start() override;
  void Update() override;

 private:
  // Returns false outside the drink-making scene.
  bool Show();
  static void AfterClose(platform::Handle<PopupEndGame> self);
  static void WaitForShake(GamePlay& gamePlay);
  void CloseOnLeaving();
  bool _isClosing = false;
  // The drink screen this display belongs to; a reloaded screen is a new one.
  platform::Handle<GamePlay> _emptied;
};

}  // namespace Scrips::V2
