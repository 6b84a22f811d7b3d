/*
 * Takes one saved-cup text through read, write, read and write, comparing records after the second
 * read and texts after the second write. Only text that was accepted gets that far, since a
 * refusal ends the check early. The written text is then parsed on its own to test its layout.
 */
#include <iterator>
#include <string>

#include <nlohmann/json.hpp>

#include "collection/info_cup.h"
#include "fuzz/checks/reader_checks.h"

namespace fuzz {

std::string CheckInfoCupRecord(Bytes bytes) {
  using Scrips::V2::InfoCup;
  const std::string text(bytes.begin(), bytes.end());

  // Filled with values unlike a default record, so a reader that clears or half-fills its output
  // before refusing shows up in the comparison.
  InfoCup untouched;
  untouched.nameCup = "untouched";
  untouched.listDropUsed = {7};
  InfoCup cup = untouched;
  if (!Scrips::V2::InfoCupFromJson(text, cup)) return cup == untouched ? "" : "a refused record changed the output";

  const std::string written = Scrips::V2::InfoCupToJson(cup);
  InfoCup again;
  if (!Scrips::V2::InfoCupFromJson(written, again)) return "the record's own text is refused: " + written;
  if (!(again == cup)) return "the record changed across a write and a read: " + written;
  if (Scrips::V2::InfoCupToJson(again) != written) return "writing the read-back record gives other text";

  // Older saves are read by position-free key lookup, but the stored form is
  // fixed: the six keys, in this order, and nothing else.
  static const char* const kKeys[] = {"nameCup",      "listWaterColors", "listDropUsed",
                                      "listToppings", "listStickers",    "avatar"};
  // ordered_json keeps members in text order, where plain json would sort them and hide a wrong
  // order.
  const auto stored = nlohmann::ordered_json::parse(written, nullptr, /*allow_exceptions=*/false);
  if (!stored.is_object() || stored.size() != std::size(kKeys)) return "stored text is not the six-key object";
  size_t i = 0;
  for (auto it = stored.begin(); it != stored.end(); ++it, ++i)
    if (it.key() != kKeys[i]) return "stored key " + std::to_string(i) + " is '" + it.key() + "'";
  return "";
}

}  // namespace fuzz
