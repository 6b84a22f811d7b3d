#pragma once
// Keeps exactly one copy of its scene object alive across scene loads: the
// first one created stays, every later copy destroys its own object when it
// is created.
#include "core/one_instance.h"

class DontDestroyObject
    : public Scrips::GameManagement::OneInstance<DontDestroyObject,
                                                 Scrips::GameManagement::InstanceRule::FirstSurvives> {};
