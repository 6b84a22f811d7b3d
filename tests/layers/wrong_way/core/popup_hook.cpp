#include "core/popup_hook.h"

#include <vector>

#include "ads/ads_control.h"
#include "core/event_dispatcher.h"
#include "platform/core/engine.h"
// #include "app/game_app.h" is only a comment
