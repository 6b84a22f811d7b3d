/*
 * Maps a tap count of 1 to 3 to its group object or image list.
 */
#include "classic/faucet_ui.h"

#include "platform/core/game_object.h"

void FaucetUI::InitFaucet(int index) {
  platform::GameObject* group = index == 1   ? faucet_1.Get()
                                : index == 2 ? faucet_2.Get()
                                : index == 3 ? faucet_3.Get()
                                             : nullptr;
  if (group) group->SetActive(true);
}

const FaucetUI::Images& FaucetUI::Toggles(int taps) const {
  // Static, because the returned reference must outlive the call.
  static const Images kNone;
  return taps == 1 ? faucet_1_imgToggle : taps == 2 ? faucet_2_imgToggle : taps == 3 ? faucet_3_imgToggle : kNone;
}
