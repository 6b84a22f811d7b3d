#pragma once
// The popup canvas and the full-screen loading overlay. Lives on an object
// that survives scene loads, so a popup opened in one scene stays on top of
// the next. Popups come from the object pool: reopening one re-activates the
// same object (its Start does not run again, its OnEnable does).
#include "core/one_instance.h"
#include "core/prefab_id.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
namespace ui {
class Image;
class Label;
}  // namespace ui
}  // namespace platform

namespace Scrips::V2 {

class UIController
    : public Scrips::GameManagement::OneInstance<UIController, Scrips::GameManagement::InstanceRule::FirstSurvives,
                                                 Scrips::GameManagement::WhenNone::MakesDetached> {
 public:
  // The registered controller; a detached one when none is alive.

  platform::Handle<platform::GameObject> objCanvas;
  platform::Handle<platform::GameObject> objLoadingUI;
  platform::Handle<platform::ui::Image> imgLoading;
  platform::Handle<platform::ui::Label> loadingText;
  bool _isGamePlay = false;
  bool _isCollection = false;

  // Shows the popup on top of everything and returns its object (nullptr
  // when the template is missing). A popup of that kind that is open
  // already is brought to the top; no second copy opens over it.
  platform::GameObject* OpenPopup(PrefabID namePopup);
  void ClosePopup(platform::GameObject* popup);
  void MoveObjectToLastSibling(platform::GameObject* node);
  // Plays the 5-second loading overlay; loads no scene.
  void LoadScene();

  // The popups opened here that are open now, bottom to top (state dumps).
  std::vector<std::string> OpenPopupNames() const;

  void Start() override;

 private:
  platform::Routine LoadingTextRoutine();
  platform::RoutineId loadingTextRoutine_ = 0;
  std::vector<platform::Handle<platform::GameObject>> popups_;  // every popup opened so far
};

}  // namespace Scrips::V2
