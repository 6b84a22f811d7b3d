/*
 * Adds a "collection" section to the script dump: the collection mode's state, what its entries
 * show, the cup pictures on disk and the saved cup index. The callback reads the live objects when
 * it runs, so nothing is captured at registration.
 */
#include <algorithm>
#include <string>
#include <vector>

#include "collection/button_collection.h"
#include "collection/collection_mode.h"
#include "collection/save_data.h"
#include "content/collection/collection_content.h"
#include "platform/core/engine.h"
#include "platform/files/data_folder.h"
#include "platform/script/state_dump.h"

namespace content {

void AddCollectionDumpSection(platform::script::StateDump& dump) {
  dump.AddSection("collection", [] {
    using platform::script::Json;
    const Scrips::V2::CollectionMode& collection = Scrips::V2::CollectionMode::Instance();
    Json out = Json::object();
    out["IsCollection"] = collection.IsCollection();
    out["ID"] = collection.ID();
    Json pictures = Json::array();
    // A list that is not there is written as an empty array, the same as an empty one.
    if (collection.listAvatar)
      for (const std::string& name : *collection.listAvatar) pictures.push_back(name);
    out["listAvatar"] = pictures;
    out["listed"] = collection.ListedCount();
    out["loading"] = collection.IsLoading();
    Json shown = Json::array();
    // One true or false per entry that has a button; entries without one are skipped, so this
    // array can be shorter than "listed".
    for (size_t i = 0; i < collection.ListedCount(); ++i)
      if (const auto* entry = collection.EntryButton(static_cast<int>(i))) shown.push_back(entry->HasPicture());
    out["withPicture"] = shown;
    // The cup pictures in the data folder, whether or not a record names them.
    std::vector<std::string> files;
    for (const platform::FileInfo& file : platform::Engine::Current().Files().List())
      if (file.name.starts_with("avatar_") && file.name.ends_with(".png")) files.push_back(file.name);
    // Sorted so that the output does not depend on the order in which the folder lists its files.
    std::sort(files.begin(), files.end());
    out["pictures"] = files;
    platform::KeyValueStore& store = platform::Engine::Current().Store();
    // Null means that no cup was ever saved, which a plain 0 could not tell from the first index.
    out["cupIndex"] = store.HasKey("cupIndex") ? Json(store.GetInt("cupIndex")) : Json(nullptr);
    return out;
  });
}

}  // namespace content
