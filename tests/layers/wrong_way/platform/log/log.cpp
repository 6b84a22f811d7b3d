#include "platform/log/log.h"

#include "core/util.h"
