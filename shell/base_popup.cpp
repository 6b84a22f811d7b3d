/*
 * Showing and hiding switch the owning object's active flag; without an owner both do nothing.
 */
#include "shell/base_popup.h"

#include "platform/core/game_object.h"

void BasePopup::Show() {
  if (Owner()) Owner()->SetActive(true);
}

void BasePopup::Hide() {
  if (Owner()) Owner()->SetActive(false);
}
