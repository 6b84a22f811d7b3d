#pragma once
// Kept in the level data for old content; nothing reads it.
struct CocLockPage {
  int Index = 0;
  int Level = 0;

  template <class V>
  void Fields(V& v) {
    v("Index", Index);
    v("Level", Level);
  }
};
