#pragma once
// The local date and time of day, for names and texts that show when something happened (a saved
// file's name, a date on a card). Clock (clock.h) is monotonic and measures intervals; this one
// follows the calendar, the time zone and any change to the system time.
namespace vc {

struct LocalDateTime {
  int year = 2000;
  int month = 1;  // 1..12
  int day = 1;    // 1..31
  int hour = 0;   // 0..23
  int minute = 0;
  int second = 0;  // 0..60 (a leap second)
  bool operator==(const LocalDateTime&) const = default;
};

class WallClock {
 public:
  virtual ~WallClock() = default;
  // Now, in the local time zone; every field read at the same instant.
  virtual LocalDateTime now() const = 0;
};

class SystemWallClock final : public WallClock {
 public:
  LocalDateTime now() const override;
};

// Test double: shows the time the test set until it sets another.
class FakeWallClock final : public WallClock {
 public:
  FakeWallClock() = default;
  explicit FakeWallClock(LocalDateTime t) : now_(t) {}
  LocalDateTime now() const override { return now_; }
  void set(LocalDateTime t) { now_ = t; }

 private:
  LocalDateTime now_{};
};

}  // namespace vc
