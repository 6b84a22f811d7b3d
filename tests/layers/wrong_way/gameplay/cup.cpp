#include "gameplay/cup.h"

#include <classic/glass_manager.h>

#include "collection/save_data.h"
#include "shell/widget.h"
