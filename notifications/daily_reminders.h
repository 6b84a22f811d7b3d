#pragma once
// The texts and times of the reminders. The wording is the publisher's and
// is checked word for word, so it lives here and nowhere else.
#include <array>

struct DailyReminder {
  int hour;  // local time, on the hour
  const char* title;
  const char* body;
};

// Morning, noon and evening, in the order they are scheduled within a day.
inline constexpr std::array<DailyReminder, 3> kDailyReminders = {{
    {8, "Good Morning!", "Start your morning with lots of energy with Fizzmug!"},
    {12, "Joy n Friends!", "Exciting afternoon with loved ones, chillllllllllll !!!"},
    {20, "Chill in night!", "Fizzmug chills with great drinks that you mix yourself!"},
}};

// How many days ahead the reminders are renewed, today included.
inline constexpr int kReminderDays = 7;

inline constexpr const char* kWelcomeBackTitle = "Welcome Back!";
inline constexpr const char* kWelcomeBackBody = "Fizzmug is ready to serve, waiting for you to enjoy!";
inline constexpr int kWelcomeBackDelaySeconds = 3 * 3600;
