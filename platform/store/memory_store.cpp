/*
 * Copies the map into a list; the map's own order supplies the sorting by key.
 */
#include "platform/store/memory_store.h"

namespace platform {

std::vector<StoreEntry> MemoryStore::Entries() const {
  std::vector<StoreEntry> out;
  out.reserve(values_.size());
  for (const auto& [k, v] : values_) out.push_back({k, v});
  return out;
}

}  // namespace platform
