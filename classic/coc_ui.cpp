/*
 * Connects each glass button to UIManager::ShowGlass with its position in the list, and
 * disconnects it again by the stored listener id.
 */
#include "classic/coc_ui.h"

#include "classic/ui_manager.h"
#include "platform/ui/button.h"

void CocUI::AddActionButton() {
  RemoveActionButton();
  for (size_t i = 0; i < btnCocs.size(); ++i) {
    platform::ui::Button* button = btnCocs[i].Get();
    if (!button) {
      // The 0 holds the place of a missing button, so later ids stay at their button's index.
      listeners_.push_back(0);
      continue;
    }
    const int index = static_cast<int>(i);
    listeners_.push_back(button->OnClick().AddListener(*this, [index] {
      if (UIManager* ui = UIManager::Instance()) ui->ShowGlass(index);
    }));
  }
}

void CocUI::RemoveActionButton() {
  for (size_t i = 0; i < listeners_.size() && i < btnCocs.size(); ++i)
    if (platform::ui::Button* button = btnCocs[i].Get(); button && listeners_[i] != 0)
      button->OnClick().RemoveListener(listeners_[i]);
  listeners_.clear();
}
