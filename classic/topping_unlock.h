#pragma once
// A component that is free from the start.
struct ToppingUnlock {
  int id = 0;  // 1-based component number

  template <class V>
  void Fields(V& v) {
    v("id", id);
  }
};
