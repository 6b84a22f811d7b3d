#include "gameplay/cup.h"

#include "shell/widget.h"
#  include  <classic/glass_manager.h>
#include "collection/save_data.h"
