#pragma once
// Clips by name. Content registers its synthesised sounds here at start-up;
// scenes look them up by name. Registering a name again replaces the clip
// for later look-ups (sources keep the clip they already hold).
#include <map>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"

namespace platform {

class AudioClipRegistry {
 public:
  void Register(ClipRef clip);
  // The clip, or nullptr (logged).
  ClipRef Find(const std::string& name) const;
  bool Has(const std::string& name) const { return clips_.count(name) != 0; }
  std::vector<std::string> Names() const;

 private:
  std::map<std::string, ClipRef> clips_;
};

}  // namespace platform
