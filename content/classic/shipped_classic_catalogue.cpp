// The shipped level data, apart from its reader so that the reader builds
// (and is fuzzed) without the files built into the game.
#include "content/classic/classic_catalogue.h"
#include "content/data/shipped_data.h"

namespace content::classic {

const ClassicCatalogue& ClassicData() {
  static const ClassicCatalogue catalogue = ClassicCatalogue::FromJson(data::ShippedText(ClassicCatalogue::kDataFile));
  return catalogue;
}

}  // namespace content::classic
