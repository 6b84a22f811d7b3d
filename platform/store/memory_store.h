/*
 * Keeps integers, floats and strings in one ordered map, where a set replaces whatever the key
 * held, its type included. The three getters share one typed lookup.
 */
#pragma once
// A store that lives in memory only: tests and the base of the SQLite store.
#include <map>

#include "platform/store/key_value_store.h"

namespace platform {

class MemoryStore : public KeyValueStore {
 public:
  void SetInt(const std::string& key, int value) override { values_[key] = value; }
  void SetFloat(const std::string& key, float value) override { values_[key] = value; }
  void SetString(const std::string& key, const std::string& value) override { values_[key] = value; }
  int GetInt(const std::string& key, int fallback = 0) const override { return Get<int>(key, fallback); }
  float GetFloat(const std::string& key, float fallback = 0) const override { return Get<float>(key, fallback); }
  std::string GetString(const std::string& key, const std::string& fallback = "") const override {
    return Get<std::string>(key, fallback);
  }
  bool HasKey(const std::string& key) const override { return values_.count(key) != 0; }
  void DeleteKey(const std::string& key) override { values_.erase(key); }
  void DeleteAll() override { values_.clear(); }
  void Save() override {}
  std::vector<StoreEntry> Entries() const override;

 protected:
  // Within reach of derived stores, which can fill it themselves and inherit the reads.
  std::map<std::string, StoredValue> values_;

 private:
  template <class T>
  T Get(const std::string& key, const T& fallback) const {
    auto it = values_.find(key);
    if (it == values_.end()) return fallback;
    // Types are not converted: after SetInt("x", 3), GetFloat("x", 1) returns 1 although
    // HasKey("x") is true.
    const T* v = std::get_if<T>(&it->second);
    return v ? *v : fallback;
  }
};

}  // namespace platform
