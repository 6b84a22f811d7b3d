#pragma once
namespace platform::sdk {

// How insistently a channel's notifications interrupt (Android's scale; Default is 3).
enum class NotificationImportance { None = 0, Min = 1, Low = 2, Default = 3, High = 4 };

}  // namespace platform::sdk
