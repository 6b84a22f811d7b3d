/*
 * Awake claims the shared handle when it is unset or stale, so a new copy can take over once the
 * first is gone.
 */
#include "core/dont_destroy_object.h"

#include "platform/core/game_object.h"

void DontDestroyObject::Awake() {
  DontDestroyObject* kept = s_instance.Get();
  if (kept && kept != this) {
    platform::GameObject::Destroy(Owner());
    return;
  }
  s_instance = this;
  Owner()->DontDestroyOnLoad();
}
