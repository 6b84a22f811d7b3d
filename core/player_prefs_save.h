#pragma once
// Typed, named accessors over the persisted key-value store for the player's
// settings and a few progress values. Every call reads or writes the store at
// that moment; nothing is cached.
//
// Two boolean encodings, fixed by data already stored on players' phones:
// - settings-like flags store 0 for true, so an absent key reads true:
//   OnSound, OnMussic, OnVibration, rateDone, IsFirstTimePlay;
// - the others store 1 for true and read true only for exactly 1:
//   IsFinishTutorial, IsAcceptNotiAndroid13.
class PlayerPrefsSave {
 public:
  static bool OnSound();
  static void OnSound(bool value);
  static bool OnMussic();
  static void OnMussic(bool value);
  static bool OnVibration();
  static void OnVibration(bool value);
  static bool rateDone();
  static void rateDone(bool value);
  static bool IsFirstTimePlay();
  static void IsFirstTimePlay(bool value);

  static bool IsFinishTutorial();
  static void IsFinishTutorial(bool value);
  static bool IsAcceptNotiAndroid13();
  static void IsAcceptNotiAndroid13(bool value);

  static int level();
  static void level(int value);
  static int levelstart();
  static void levelstart(int value);
  static int interCount();
  static void interCount(int value);
};
