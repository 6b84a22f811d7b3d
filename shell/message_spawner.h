#pragma once
// Where short floating messages appear ("UNLOCK AFTER 3H7M", "Ads not
// ready yet!"): each message is a copy of the message template placed at
// the spawner as its child. At most one message a second gets through
// (see MessageEditor).
//
// The first spawner created is the registered one, until it is destroyed;
// a later one is not destroyed, only left unregistered.
#include <string>

#include "core/one_instance.h"
#include "platform/core/component.h"
#include "platform/core/object.h"

class MessageSpawner
    : public Scrips::GameManagement::OneInstance<MessageSpawner, Scrips::GameManagement::InstanceRule::FirstWins> {
 public:
  // Resources path of the message template (it carries a MessageEditor); empty: none.
  std::string _messageEditor;

  void SpawnMessage(const std::string& text);
};
