#pragma once
// The simulated consent form as the UI draws it.
namespace platform::sdk {

struct ConsentFormState {
  // Seconds until the form answers itself (headless); negative: it waits for the player.
  double secondsUntilAutoAnswer = -1;
};

}  // namespace platform::sdk
