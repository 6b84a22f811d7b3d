#pragma once
#include "core/singleton.h"
#include "gameplay/game_play.h"
#include "version.h"
