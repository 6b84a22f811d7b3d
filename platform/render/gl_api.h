#pragma once
// Private to the render library: the one place that pulls in the GL ES 3
// headers, plus the bookkeeping that keeps GL objects from outliving the
// context they were made in.
#include <cstdint>

#include <GLES3/gl3.h>

namespace platform::gl {

// Each GraphicsDevice gets a fresh epoch when its context is made; 0 means
// "no context". A GL name is only deleted while the epoch it was created in
// is still current, so destroying a texture after the device (common at
// shutdown and in tests) neither touches a dead context nor frees a name that
// a newer context has reused.
uint64_t CurrentEpoch();
void BeginEpoch();
void EndEpoch();

// Logs pending GL errors with a context label; returns true if there were any.
bool CheckErrors(const char* where);

}  // namespace platform::gl
