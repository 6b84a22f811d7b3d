/*
 * Keeps clips in a map as shared references, so replacing an entry leaves the old clip alive for
 * its other holders.
 */
#include "platform/audio/audio_clip_registry.h"

#include "platform/log/log.h"

namespace platform {

// The key comes from the clip itself, so null is turned away first.
void AudioClipRegistry::Register(ClipRef clip) {
  if (!clip) {
    Log::Error("audio: cannot register an empty clip");
    return;
  }
  auto [it, added] = clips_.insert_or_assign(clip->Name(), clip);
  if (!added) Log::Info("audio: clip '", it->first, "' replaced");
}

ClipRef AudioClipRegistry::Find(const std::string& name) const {
  auto it = clips_.find(name);
  if (it != clips_.end()) return it->second;
  Log::Warn("audio: no clip named '", name, "'");
  return nullptr;
}

// The map's ordering makes the result sorted by name.
std::vector<std::string> AudioClipRegistry::Names() const {
  std::vector<std::string> names;
  for (const auto& [name, clip] : clips_) names.push_back(name);
  return names;
}

}  // namespace platform
