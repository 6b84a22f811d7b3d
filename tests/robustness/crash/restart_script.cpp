/*
 * Builds the text of a game script from a saved state. It joins two fixed parts read from the
 * scripts folder with expectations worked out from the state: first the cups already stored, then
 * the same list with one cup more. The order matters, since the old cups are checked before the
 * new one is made.
 */
#include "tests/robustness/crash/restart_script.h"

#include <filesystem>
#include <fstream>
#include <sstream>

namespace robustness {
namespace {

std::string FileText(const std::string& path) {
  std::ifstream in(path);
  std::stringstream text;
  text << in.rdbuf();
  return text.str();
}

}  // namespace

std::string RestartScript(const std::string& scripts, const SavedState& atKill) {
  const std::filesystem::path folder(scripts);
  const int cups = atKill.Cups();
  std::ostringstream s;
  s << FileText((folder / "to_home.txt").string()) << "\n# What was saved before the kill, all of it listed.\n";
  if (const auto stored = atKill.Int("cupIndex")) s << "expect prefs.cupIndex == " << *stored << "\n";
  s << "click btnCollection\nuntil popups contains PopupCollection 15\n";
  // A count of 0 could already hold before anything is listed, so this case waits first and then
  // checks.
  if (cups > 0)
    s << "until collection.listed == " << cups << " 10\n";
  else
    s << "wait 0.5\nexpect collection.listed == 0\n";
  s << "expect collection.loading == false\n";
  // With cupIndex 2 this checks entries 0 and 1; the new cup is then entry 2 and the count 3.
  for (int k = 0; k < cups; ++k) {
    const std::string name = atKill.Text("AvatarCupData_" + std::to_string(k)).value_or("");
    if (!name.empty()) s << "expect collection.listAvatar." << k << " == " << name << "\n";
    const auto picture = atKill.pictures.find(name);
    // A missing picture and one that does not decode both give false.
    const bool shown = picture != atKill.pictures.end() && picture->second;
    s << "expect collection.withPicture." << k << " == " << (shown ? "true" : "false") << "\n";
    s << "expect objects contains Entry" << k << "\n";
  }
  s << "click btnQuit\nuntil popups == [] 3\n\n";
  s << FileText((folder / "one_more_cup.txt").string());
  s << "\n# The new cup is saved after the others and listed with its picture.\n";
  s << "expect prefs.cupIndex == " << cups + 1 << "\n";
  s << "click btnCollection\nuntil popups contains PopupCollection 15\n";
  s << "until collection.listed == " << cups + 1 << " 10\n";
  s << "expect collection.withPicture." << cups << " == true\n";
  s << "quit\n";
  return s.str();
}

}  // namespace robustness
