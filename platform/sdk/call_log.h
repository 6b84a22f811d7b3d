#pragma once
// What a fake SDK was asked to do: every call in order, by name, with its
// arguments as a JSON array so tests can compare typed values.
//
// Usage in a test:
//   EXPECT_EQ(fake.Calls().Names(), (std::vector<std::string>{"SetConsent", "Init"}));
//   EXPECT_EQ(fake.Calls().Last("SetMetaData")->args, nlohmann::json::array({"do_not_sell", "false"}));
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

namespace platform::sdk {

class CallLog {
 public:
  struct Call {
    std::string name;
    nlohmann::json args = nlohmann::json::array();
  };

  void Record(std::string name, nlohmann::json args = nlohmann::json::array());

  const std::vector<Call>& All() const { return calls_; }
  std::vector<std::string> Names() const;
  // Every call of that name, in order.
  std::vector<Call> Find(const std::string& name) const;
  std::optional<Call> Last(const std::string& name) const;
  size_t Count(const std::string& name) const;
  bool Empty() const { return calls_.empty(); }
  void Clear() { calls_.clear(); }

 private:
  std::vector<Call> calls_;
};

}  // namespace platform::sdk
