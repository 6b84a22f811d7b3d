#pragma once
// A caption that shows one of its texts, picked at random, every time it
// appears.
#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/object.h"
#include "platform/ui/label.h"

namespace Scrips::V2 {

class ScriptWaterDone : public platform::Component {
 public:
  std::vector<std::string> _textList;
  platform::Handle<platform::ui::Label> _textUgui;

  void OnEnable() override;
};

}  // namespace Scrips::V2
