#include "app/game_app.h"
#include "classic/manager.h"
#include "tests/support/fixture.h"
