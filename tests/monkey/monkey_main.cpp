// The random player: plays the real game headless the way nobody scripts it
// and checks the game's promises after every step (see README.md).
//
//   fizzmug_monkey --game FIZZMUG --work DIR [--seed N]... [--new-seed] [--lives N] [--steps N]
//                  [--minutes M [--keep-going]] [--frame-limit SECONDS] [--life-limit SECONDS]
//                  [--known KIND]...
//   fizzmug_monkey --life PLAN.json      (one life; the conductor starts these)
//
// Exit 0 when every promise held, 1 on a finding (its reproduction is
// printed), 2 for a bad command line.
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "tests/monkey/conductor.h"
#include "tests/monkey/life_plan.h"
#include "tests/monkey/player.h"

namespace {

int Usage(const char* self) {
  std::fprintf(
      stderr,
      "usage: %s --game FIZZMUG --work DIR [--seed N]... [--new-seed] [--lives N] [--steps N]\n"
      "          [--minutes M [--keep-going]] [--frame-limit SECONDS] [--life-limit SECONDS] [--known KIND]...\n"
      "       %s --life PLAN.json\n",
      self, self);
  return 2;
}

bool Number(const std::string& text, double& out) {
  char* end = nullptr;
  out = std::strtod(text.c_str(), &end);
  return !text.empty() && *end == '\0' && out >= 0;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::string(argv[1]) == "--life") {
    std::ifstream in(argv[2]);
    const nlohmann::json plan = nlohmann::json::parse(in, nullptr, false);
    if (!plan.is_object()) {
      std::fprintf(stderr, "monkey: cannot read the life plan %s\n", argv[2]);
      return 2;
    }
    return monkey::LiveOneLife(monkey::PlanFromJson(plan));
  }
  monkey::RunOptions o;
  // The lives run in a folder of their own: the paths must not be relative.
  std::error_code ec;
  o.self = std::filesystem::read_symlink("/proc/self/exe", ec).string();
  if (ec) o.self = std::filesystem::absolute(argv[0]).string();
  for (int i = 1; i < argc; ++i) {
    const std::string flag = argv[i];
    if (flag == "--new-seed") {
      o.newSeed = true;
      continue;
    }
    if (flag == "--keep-going") {
      o.keepGoing = true;
      continue;
    }
    if (i + 1 >= argc) return Usage(argv[0]);
    const std::string value = argv[++i];
    double n = 0;
    if (flag == "--game")
      o.game = value;
    else if (flag == "--work")
      o.work = value;
    else if (flag == "--known")
      o.known.push_back(value);
    else if (!Number(value, n))
      return Usage(argv[0]);
    else if (flag == "--seed")
      o.seeds.push_back(static_cast<unsigned>(n));
    else if (flag == "--lives")
      o.lives = static_cast<int>(n);
    else if (flag == "--steps")
      o.steps = static_cast<int>(n);
    else if (flag == "--minutes")
      o.minutes = n;
    else if (flag == "--frame-limit")
      o.frameLimitSeconds = n;
    else if (flag == "--life-limit")
      o.lifeLimitSeconds = n;
    else
      return Usage(argv[0]);
  }
  if (o.game.empty() || o.work.empty() || o.lives < 1) return Usage(argv[0]);
  o.game = std::filesystem::absolute(o.game).string();
  o.work = std::filesystem::absolute(o.work).string();
  return monkey::RunSeeds(o);
}
