/*
 * Turns a key's name into its code: the name is upper-cased, then tried as a letter, a digit, a
 * function key and finally against a table of words; an unknown or empty name gives no key.
 */
#include "platform/input/key_names.h"

#include <cctype>
#include <string>

namespace platform {

std::optional<Key> KeyFromName(std::string_view name) {
  std::string n;
  for (char c : name) n += static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  // Counts on the codes running in order: C is 4 + 2 = 6.
  if (n.size() == 1 && n[0] >= 'A' && n[0] <= 'Z') return Key(int(Key::A) + (n[0] - 'A'));
  if (n.size() == 1 && n[0] >= '1' && n[0] <= '9') return Key(int(Key::Num1) + (n[0] - '1'));
  if (n == "0") return Key::Num0;
  if (n.size() >= 2 && n.size() <= 3 && n[0] == 'F') {
    int number = 0;
    for (size_t i = 1; i < n.size(); ++i) {
      if (n[i] < '0' || n[i] > '9') return std::nullopt;
      number = number * 10 + (n[i] - '0');
    }
    // F12 becomes 58 + 12 - 1 = 69, while F0 and F13 give none.
    if (number >= 1 && number <= 12) return Key(int(Key::F1) + number - 1);
    return std::nullopt;
  }
  static constexpr struct {
    const char* name;
    Key key;
  } kNamed[] = {{"LEFT", Key::Left},   {"RIGHT", Key::Right},        {"UP", Key::Up},        {"DOWN", Key::Down},
                {"SPACE", Key::Space}, {"RETURN", Key::Return},      {"ENTER", Key::Return}, {"ESCAPE", Key::Escape},
                {"TAB", Key::Tab},     {"BACKSPACE", Key::Backspace}};
  for (const auto& k : kNamed)
    if (n == k.name) return k.key;
  return std::nullopt;
}

}  // namespace platform
