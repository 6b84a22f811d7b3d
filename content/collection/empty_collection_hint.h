#pragma once
// Shows its label while the collection has no entries and none are coming,
// so an empty collection tells the player how to fill it.
#include "platform/core/component.h"
#include "platform/core/object.h"

namespace platform {
class GameObject;
}

namespace content {

class EmptyCollectionHint : public platform::Component {
 public:
  platform::Handle<platform::GameObject> hint;
  void LateUpdate() override;
};

}  // namespace content
