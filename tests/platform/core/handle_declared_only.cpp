// Reads a handle whose target type is only declared here, as headers that
// forward-declare their neighbours do; handle_test.cpp defines the type.
#include "platform/core/object.h"

namespace platform::testkit {

class Opaque;

Opaque* PeekThroughDeclaration(const Handle<Opaque>& handle) { return handle ? handle.Get() : nullptr; }

}  // namespace platform::testkit
