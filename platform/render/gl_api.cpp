/*
 * Numbers the GL contexts from a rising counter and drains GL's error queue into the log, one
 * warning per error.
 */
#include "platform/render/gl_api.h"

#include <cstdio>

#include "platform/log/log.h"

namespace platform::gl {
namespace {
uint64_t g_epoch = 0;
uint64_t g_nextEpoch = 1;
}  // namespace

uint64_t CurrentEpoch() { return g_epoch; }
void BeginEpoch() { g_epoch = g_nextEpoch++; }
void EndEpoch() { g_epoch = 0; }

bool CheckErrors(const char* where) {
  // Without a context there is nothing to query, so glGetError is not called.
  if (g_epoch == 0) return false;
  bool any = false;
  for (GLenum err = glGetError(); err != GL_NO_ERROR; err = glGetError()) {
    char code[16];
    std::snprintf(code, sizeof code, "0x%04x", static_cast<unsigned>(err));
    Log::Warn("render: GL error ", code, " in ", where);
    any = true;
  }
  return any;
}

}  // namespace platform::gl
