#pragma once
// The game's top-level manager. It has no behaviour of its own; scenes carry
// one so that code can reach it as Singleton<GameManager>.
#include "core/singleton.h"

class GameManager : public Scrips::GameManagement::Singleton<GameManager> {};
