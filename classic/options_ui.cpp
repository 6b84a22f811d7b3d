/*
 * Wires the component buttons and decides what a press does. Enabling the list runs
 * AddActionButton, whose listeners pass a 0-based index to OnOptionPressed. The press reads the
 * timed locks and first-open time held by UIManager, so LoadComponent has to fill them first.
 */
#include "classic/options_ui.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "classic/manager.h"
#include "classic/ui_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "shell/message_spawner.h"

namespace {

// 9000 s gives 9000 / 3600 = 2 and 1800 / 60 = 30, so "Unlock after 2h 30m". Spare seconds are
// dropped. The format must hold both placeholders, or replace throws.
std::string UnlockAfterText(int64_t remainingSeconds) {
  std::string text = OptionsUI::kUnlockAfterFormat;
  const int64_t hours = remainingSeconds / 3600;
  const int64_t minutes = (remainingSeconds % 3600) / 60;
  text.replace(text.find("{0}"), 3, std::to_string(hours));
  text.replace(text.find("{1}"), 3, std::to_string(minutes));
  return text;
}

}  // namespace

platform::GameObject* OptionsUI::TimedLockBadge(int index) const {
  if (index < 0 || static_cast<size_t>(index) >= btnOptions.size()) return nullptr;
  platform::ui::Button* button = btnOptions[static_cast<size_t>(index)].Get();
  return button ? button->Owner()->Child(2) : nullptr;
}

void OptionsUI::AddActionButton() {
  const Manager* manager = Manager::instance();
  const bool drinkLevel = manager && manager->isDrink;
  for (size_t i = 0; i < btnOptions.size(); ++i) {
    platform::ui::Button* button = btnOptions[i].Get();
    if (!button) continue;
    // The list is wired again whenever it is enabled; without this, one press would fire several
    // listeners.
    button->OnClick().RemoveAllListeners();
    const int index = static_cast<int>(i);
    button->OnClick().AddListener(*this, [this, index] { OnOptionPressed(index); });
    if (drinkLevel) button->Owner()->SetActive(false);
  }
  if (!drinkLevel) return;
  // Item numbers are 1-based: item 3 shows button 2. Numbers outside the button list are skipped.
  for (int c : manager->GetDataLevelDrink().items)
    if (c >= 1 && static_cast<size_t>(c) <= btnOptions.size())
      if (platform::ui::Button* button = btnOptions[static_cast<size_t>(c - 1)].Get()) button->Owner()->SetActive(true);
}

void OptionsUI::OnOptionPressed(int index) {
  UIManager* ui = UIManager::Instance();
  if (!ui) return;
  auto& locks = ui->ToppingLockTimes;
  auto entry = std::find_if(locks.begin(), locks.end(), [index](const LockTimeTopping& l) { return l.id == index; });
  if (entry == locks.end()) {
    ui->SpawnComponent(index);
    return;
  }
  // Fractions of hours and minutes count here.
  const double lockSeconds =
      static_cast<double>(entry->duration.x) * 3600 + static_cast<double>(entry->duration.y) * 60;
  // A 1.5 h lock is 5400 s; with 1800 s elapsed, 3600 remain and the message says 1h 0m.
  const int64_t elapsed =
      platform::Engine::Current().Clock().Now().ToSerialSeconds() - ui->FirstOpenTimeKey.ToSerialSeconds();
  const double remaining = lockSeconds - static_cast<double>(elapsed);
  if (remaining > 0) {
    if (MessageSpawner* messages = MessageSpawner::Instance())
      messages->SpawnMessage(UnlockAfterText(static_cast<int64_t>(std::floor(remaining))));
    return;
  }
  // `entry` is invalid after this; the save below drops it from the store too.
  locks.erase(entry);
  if (platform::GameObject* badge = TimedLockBadge(index)) badge->SetActive(false);
  ui->SpawnComponent(index);
  ui->SaveToppingLockTimes();
}
