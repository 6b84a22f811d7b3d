/*
 * Writes a random entry of _textList to the label; without entries or label nothing changes.
 */
#include "gameplay/script_water_done.h"

#include "core/game_random.h"

namespace Scrips::V2 {

void ScriptWaterDone::OnEnable() {
  platform::ui::Label* label = _textUgui.Get();
  if (!label || _textList.empty()) return;
  label->Text(_textList[GameRandom::Range(0, static_cast<int>(_textList.size()))]);
}

}  // namespace Scrips::V2
