/*
 * Each getter and setter pair ties one key of the engine's store to a typed value, so both halves
 * must use the same key and the same encoding. Flags go through one of two pairs of helpers, which
 * differ in the number that stands for true; the counters pass through as plain integers.
 */
#include "core/player_prefs_save.h"

#include "platform/core/engine.h"

namespace {

platform::KeyValueStore& Store() { return platform::Engine::Current().Store(); }

// 0 is true, anything else false; absent reads 0.
bool ReadZeroIsTrue(const char* key) { return Store().GetInt(key, 0) == 0; }
// Only 0 or 1 is written, but the matching reader takes every other number as false too, so a
// stored 2 reads false.
void WriteZeroIsTrue(const char* key, bool value) { Store().SetInt(key, value ? 0 : 1); }

// Exactly 1 is true.
bool ReadOneIsTrue(const char* key) { return Store().GetInt(key, 0) == 1; }
// Moving an existing flag to this pair would invert what is already saved: a 0 written for true
// would then read false.
void WriteOneIsTrue(const char* key, bool value) { Store().SetInt(key, value ? 1 : 0); }

}  // namespace

bool PlayerPrefsSave::OnSound() { return ReadZeroIsTrue("OnSound"); }
void PlayerPrefsSave::OnSound(bool value) { WriteZeroIsTrue("OnSound", value); }
bool PlayerPrefsSave::OnMussic() { return ReadZeroIsTrue("OnMussic"); }
void PlayerPrefsSave::OnMussic(bool value) { WriteZeroIsTrue("OnMussic", value); }
bool PlayerPrefsSave::OnVibration() { return ReadZeroIsTrue("OnVibration"); }
void PlayerPrefsSave::OnVibration(bool value) { WriteZeroIsTrue("OnVibration", value); }
bool PlayerPrefsSave::rateDone() { return ReadZeroIsTrue("rateDone"); }
void PlayerPrefsSave::rateDone(bool value) { WriteZeroIsTrue("rateDone", value); }
bool PlayerPrefsSave::IsFirstTimePlay() { return ReadZeroIsTrue("IsFirstTimePlay"); }
void PlayerPrefsSave::IsFirstTimePlay(bool value) { WriteZeroIsTrue("IsFirstTimePlay", value); }

// An absent key gives the default 0, which is not 1, so the two flags of this group start out
// false.
bool PlayerPrefsSave::IsFinishTutorial() { return ReadOneIsTrue("IsFinishTutorial"); }
void PlayerPrefsSave::IsFinishTutorial(bool value) { WriteOneIsTrue("IsFinishTutorial", value); }
bool PlayerPrefsSave::IsAcceptNotiAndroid13() { return ReadOneIsTrue("IsAcceptNotiAndroid13"); }
void PlayerPrefsSave::IsAcceptNotiAndroid13(bool value) { WriteOneIsTrue("IsAcceptNotiAndroid13", value); }

// A counter that was never written reads the same as one set to 0.
int PlayerPrefsSave::level() { return Store().GetInt("level", 0); }
void PlayerPrefsSave::level(int value) { Store().SetInt("level", value); }
int PlayerPrefsSave::levelstart() { return Store().GetInt("levelstart", 0); }
void PlayerPrefsSave::levelstart(int value) { Store().SetInt("levelstart", value); }
int PlayerPrefsSave::interCount() { return Store().GetInt("interCount", 0); }
void PlayerPrefsSave::interCount(int value) { Store().SetInt("interCount", value); }
