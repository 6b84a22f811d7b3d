/*
 * Moves the tutorial along by switching buttons between locked and usable and by showing or hiding
 * one hand per step. Each step relies on the locks left by the one before, and nothing here checks
 * the order. The show and hide halves are separate calls, so a step does not remove the previous
 * hand itself.
 */
#include "shell/tutorial_manager.h"

#include "core/player_prefs_save.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"

namespace {

void Interactable(const platform::Handle<platform::ui::Button>& button, bool value) {
  if (platform::ui::Button* b = button.Get()) b->Interactable(value);
}

void Show(const platform::Handle<platform::GameObject>& hand, bool value) {
  if (platform::GameObject* h = hand.Get()) h->SetActive(value);
}

}  // namespace

void TutorialManager::TutorialStep1() {
  Interactable(btnOptions, false);
  Interactable(btnCoc, false);
  // btnWater1 is not locked here, which leaves it usable while its hand is showing.
  Interactable(btnWater2, false);
  Interactable(btnHide, false);
  Show(handWater1, true);
}

void TutorialManager::TutorialStep2() {
  Interactable(btnWater2, true);
  Show(handWater2, true);
}

void TutorialManager::TutorialStep3() {
  Interactable(btnOptions, true);
  Show(handShowOption, true);
}

void TutorialManager::TutorialStep4() { Show(handOption1, true); }

void TutorialManager::HideHandStep1() {
  Show(handWater1, false);
  // Nothing in this class sets this back to 0.
  stepWater = 1;
}

void TutorialManager::HideHandStep2() { Show(handWater2, false); }
void TutorialManager::HideHandStep3() { Show(handShowOption, false); }
void TutorialManager::HideHandStep4() { Show(handOption1, false); }

void TutorialManager::DoneTutorial() {
  HideHandStep4();
  // Only two unlocks are needed here: step 2 has already released btnWater2 and step 3 btnOptions.
  Interactable(btnCoc, true);
  Interactable(btnHide, true);
  // The player has been through a tutorial; the drink-making mode reads
  // true as "finished" and writes the same itself after its first drink.
  PlayerPrefsSave::IsFinishTutorial(true);
}
