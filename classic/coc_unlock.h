#pragma once
// A glass that is free from the start.
struct CocUnlock {
  int id = 0;  // 0-based glass index

  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
};
