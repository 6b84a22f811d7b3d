#pragma once
// The local date and time. Many game rules depend on it (daily rewards,
// time locks, ad pacing), so it is injectable: the system clock in the game,
// a settable clock in tests and scripts.
#include <cstdint>
#include <memory>
#include <optional>
#include <string>

namespace platform {

struct LocalDateTime {
  int year = 2000, month = 1, day = 1;  // month 1-12, day 1-31
  int hour = 0, minute = 0, second = 0;
  int dayOfWeek = 6;  // 0 = Sunday; derived, ignored on input

  // Seconds since 0001-01-01 00:00:00 on the proleptic Gregorian calendar,
  // for differences and for adding seconds; time zones play no part.
  int64_t ToSerialSeconds() const;
  static LocalDateTime FromSerialSeconds(int64_t seconds);
  LocalDateTime AddSeconds(int64_t seconds) const { return FromSerialSeconds(ToSerialSeconds() + seconds); }

  // The device's culture format used for dates stored as text: "M/d/yyyy h:mm:ss AM".
  std::string ToCultureString() const;
  static std::optional<LocalDateTime> ParseCultureString(const std::string& text);
  // "YYYY-MM-DDTHH:MM:SS", used by scripts and logs.
  std::string ToIsoString() const;
  static std::optional<LocalDateTime> ParseIso(const std::string& text);

  bool operator==(const LocalDateTime& o) const { return ToSerialSeconds() == o.ToSerialSeconds(); }
  bool operator<(const LocalDateTime& o) const { return ToSerialSeconds() < o.ToSerialSeconds(); }
};

class LocalClock {
 public:
  virtual ~LocalClock() = default;
  virtual LocalDateTime Now() const = 0;
  // Called by the frame loop with the real time that passed.
  virtual void Advance(double /*realSeconds*/) {}
};

class SystemLocalClock final : public LocalClock {
 public:
  LocalDateTime Now() const override;
};

// Starts at a given moment and moves on with the frame loop's real time.
class ManualLocalClock final : public LocalClock {
 public:
  explicit ManualLocalClock(LocalDateTime start = {2026, 1, 1, 12, 0, 0}) { Set(start); }
  LocalDateTime Now() const override;
  void Set(LocalDateTime moment);
  void Advance(double realSeconds) override { elapsed_ += realSeconds; }

 private:
  int64_t base_ = 0;
  double elapsed_ = 0;
};

}  // namespace platform
