#pragma once
// The promises about saved cups that a life checks from inside the game,
// on the store and the data folder the game has open:
// - every record is a whole cup: a cup name, at least one pour, a colour
//   for each pour, and the name of a picture that is in the folder;
// - every cup picture in the folder is named by a record (checked where no
//   drink is under way: after the start-up, and on the home screen).
#include <string>
#include <vector>

namespace platform {
class Engine;
}

namespace monkey {

// The saved-cup count the store holds (0 when absent).
int SavedCups(platform::Engine& engine);
// Why record `index` is not a whole cup ("" when it is): no cup, no pours,
// not a colour for each pour.
std::string RecordProblem(platform::Engine& engine, int index);
// Why record `index` has no picture ("" when it names one in the folder).
std::string PictureProblem(platform::Engine& engine, int index);
// The record's text and picture name as stored.
std::string RecordText(platform::Engine& engine, int index);
std::string PictureName(platform::Engine& engine, int index);
// The `avatar_*.png` files of the folder that no record names, and the
// temporary files a finished write would have renamed.
std::vector<std::string> UnnamedPictures(platform::Engine& engine);

}  // namespace monkey
