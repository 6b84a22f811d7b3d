#pragma once
// The persisted key-value store: integers, floats and strings under string
// keys, kept across runs. Every write is visible to the next read. A value
// read with the wrong type reads as the default, as if absent.
#include <string>
#include <variant>
#include <vector>

namespace platform {

using StoredValue = std::variant<int, float, std::string>;

struct StoreEntry {
  std::string key;
  StoredValue value;
};

class KeyValueStore {
 public:
  virtual ~KeyValueStore() = default;
  virtual void SetInt(const std::string& key, int value) = 0;
  virtual void SetFloat(const std::string& key, float value) = 0;
  virtual void SetString(const std::string& key, const std::string& value) = 0;
  virtual int GetInt(const std::string& key, int fallback = 0) const = 0;
  virtual float GetFloat(const std::string& key, float fallback = 0) const = 0;
  virtual std::string GetString(const std::string& key, const std::string& fallback = "") const = 0;
  virtual bool HasKey(const std::string& key) const = 0;
  virtual void DeleteKey(const std::string& key) = 0;
  virtual void DeleteAll() = 0;
  // Makes every write durable now (writes are durable anyway; this is the flush).
  virtual void Save() = 0;
  // Every entry, sorted by key (state dumps, tests).
  virtual std::vector<StoreEntry> Entries() const = 0;
};

}  // namespace platform
