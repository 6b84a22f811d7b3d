/*
 * Copies the template under the spawner and passes the text to the copy's MessageEditor; a
 * standard exception on the way becomes a warning, so it doesn't reach the caller.
 */
#include "shell/message_spawner.h"

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "shell/message_editor.h"

void MessageSpawner::SpawnMessage(const std::string& text) {
  platform::Resources& resources = platform::Engine::Current().GetResources();
  // Tested before Load, so an unset or unknown path ends in a logged error.
  if (_messageEditor.empty() || !resources.Has(_messageEditor)) {
    platform::Log::Error("_message Prefabs null");
    return;
  }
  try {
    platform::Template* source = resources.Load(_messageEditor);
    if (!source) return;
    platform::GameObject* copy = resources.Instantiate(*source, GetTransform().Position(), 0, Owner());
    if (MessageEditor* editor = copy ? copy->GetComponent<MessageEditor>() : nullptr) editor->ChangeMessText(text);
  } catch (const std::exception& e) {
    platform::Log::Warn("messages: '", text, "' not shown: ", e.what());
  }
}
