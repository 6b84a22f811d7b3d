#pragma once
namespace platform::sdk {

// Where a remote-configuration value came from: nowhere (the type's zero),
// the defaults the game registered, or the published values.
enum class RemoteValueSource { Static, Default, Remote };

}  // namespace platform::sdk
