/*
 * Switches the glass shown on the classic screen and passes tint and buoyancy on to it. Init
 * points the colour controller at the new glass before SetGlassByIndex shows it. That call also
 * picks buoycancyCurrent, which the two buoyancy setters act on; without one they do nothing.
 */
#include "classic/glass_manager.h"

#include "classic/coc_ui.h"
#include "classic/color_controller.h"
#include "classic/manager.h"
#include "classic/ui_manager.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics/buoyancy_effector2d.h"
#include "platform/render/sprite_renderer.h"
#include "shell/audio_manager.h"

void GlassManager::Init(int coc) {
  if (UIManager* ui = UIManager::Instance(); ui && ui->cocsUI)
    if (ColorController* found = ui->cocsUI->GetComponent<ColorController>()) colorController = found;
  if (ColorController* tint = colorController.Get()) tint->SetGlass(coc);
  SetGlassByIndex(coc);
}

void GlassManager::SetGlassByIndex(int index) {
  if (AudioManager* audio = AudioManager::Instance()) audio->PlayClickSound();
  // Runs before the index check takes effect, so an unknown index still empties the tea and hides
  // every glass, while scale keeps its old value.
  if (Manager* manager = Manager::instance()) manager->ResetTea();
  const bool known = index >= 0 && static_cast<size_t>(index) < glassList.size();
  if (!known) platform::Log::Warn("glasses: no glass ", index, " among ", glassList.size());
  buoycancyCurrent =
      index >= 0 && static_cast<size_t>(index) < buoycancyEffectObj.size() ? buoycancyEffectObj[index] : nullptr;
  for (auto& glass : glassList)
    if (glass) glass->SetActive(false);
  if (!known) return;
  if (platform::GameObject* glass = glassList[static_cast<size_t>(index)].Get()) {
    glass->SetActive(true);
    // DrinkManager multiplies its pour time by this, so the glass has to be set before SetUpDrink
    // runs.
    scale = glass->GetTransform().LocalScale().x;
  }
}

GlassManager::RendererList GlassManager::GetRendererGlass(int index) const {
  RendererList out;
  if (index < 0 || static_cast<size_t>(index) >= glassList.size()) return out;
  platform::GameObject* glass = glassList[static_cast<size_t>(index)].Get();
  if (!glass) return out;
  // Missing children or renderers are skipped, so the list holds 0 to 2 entries.
  for (size_t child = 0; child < 2; ++child)
    if (platform::GameObject* part = glass->Child(child))
      if (auto* renderer = part->GetComponent<platform::SpriteRenderer>()) out.emplace_back(renderer);
  return out;
}

void GlassManager::SetMagnitudeBuocyan(float flow) {
  if (platform::GameObject* current = buoycancyCurrent.Get())
    if (auto* effector = current->GetComponent<platform::BuoyancyEffector2D>()) effector->FlowMagnitude(2 * flow);
}

void GlassManager::SetActiveBuocyan(bool active) {
  platform::GameObject* current = buoycancyCurrent.Get();
  // IceItem calls this on every fixed step, so the state is compared first and set only on a
  // change.
  if (current && current->ActiveSelf() != active) current->SetActive(active);
}
