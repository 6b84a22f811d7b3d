#pragma once
// The collection: its popup ("UIPrefabs/GroupPopup/PopupCollection"), the
// entry template ("UIPrefabs/GroupButton/ButtonCollection") and the script
// dump's "collection" section.
namespace platform {
class Engine;
namespace script {
class StateDump;
}
}  // namespace platform

namespace content {

void RegisterCollection(platform::Engine& engine);
void AddCollectionDumpSection(platform::script::StateDump& dump);

}  // namespace content
