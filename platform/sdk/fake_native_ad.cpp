/*
 * Logs a registration before judging it, so refused ones and those with a null object reach the
 * log too.
 */
#include "platform/sdk/fake_native_ad.h"

#include "platform/core/game_object.h"

namespace platform::sdk {

bool FakeNativeAd::Register(const std::string& method, Handle<GameObject> object) {
  GameObject* o = object.Get();
  Record("NativeAd." + method, nlohmann::json::array({o ? nlohmann::json(o->Name()) : nlohmann::json(nullptr)}));
  return o && refused_.count(method) == 0;
}

}  // namespace platform::sdk
