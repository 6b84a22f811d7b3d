#pragma once
// The record keeper of the drink being made: the cup record (cup, pours,
// toppings, stickers, picture), the operations the gameplay appends to it
// while the drink is made, and the saved-cup format in the persisted store.
//
// Rules:
// - One keeper for the whole run: the first SaveData created in a scene
//   keeps its object across scene loads and later copies destroy their own
//   object. Instance() makes a detached keeper when none is alive (it has no
//   picture size and no layer masks, so it takes no picture).
// - The record is replaced, never edited in place, by ClearData().
// - Stored keys: "cupIndex" (records written), "InfoCupData_" + n (JSON of
//   record n), "AvatarCupData_" + n (its picture name), "avatarIndex" (last
//   picture number). A record text that is not JSON reads as an empty
//   record (logged).
// - Every picture file "avatar_N.png" belongs to a saved record or to the
//   drink in memory: the others (a drink left before it was empty, a kill
//   in between) are removed when the keeper starts and when a drink is left,
//   and the next picture takes the number after the last one kept. A picture
//   a saved record names is never removed.
// - A count or picture number that is damaged (text, a float, negative,
//   absurd) or missing while records exist is logged and read from the
//   records and pictures themselves: a new record or picture never takes the
//   place of a saved one.
// - Main thread only.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "collection/info_cup.h"
#include "core/singleton_don_destroy.h"
#include "platform/core/math_types.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"
#include "platform/render/image.h"

namespace platform {
class Camera;
class GameObject;
class RenderSystem;
class Template;
}  // namespace platform

namespace Scrips::V2 {

class SaveData : public Scrips::GameManagement::SingletonDonDestroy<SaveData> {
 public:
  // The cup record (collection/info_cup.h).
  using InfoCup = Scrips::V2::InfoCup;

  static constexpr int kMaxDropsPerPour = 100;
  static constexpr int kMaxDropsPerCup = 105;

  // --- scene values ---------------------------------------------------------
  InfoCup infoCup;
  int textureWidth = 512;
  int textureHeight = 512;
  uint32_t layersToRender = 0xFFFFFFFFu;
  uint32_t layerDefault = 0xFFFFFFFFu;

  // --- kept by the keeper -----------------------------------------------------
  // The topping pieces the next refill drops again, by their templates: after
  // a normal drink the pooled pieces of the cup come back from the pool by
  // their template's name; after a replay new pieces are made from them.
  std::vector<platform::Template*> listToppings;
  platform::Image avatar;  // the last picture taken
  int avatarIndex = 0;
  int cupIndex = 0;

  const InfoCup& InformationCup() const { return infoCup; }
  void InformationCup(InfoCup cup) { infoCup = std::move(cup); }

  // --- writing the record while a drink is made ------------------------------
  void SaveNameCup(const std::string& name);
  void SaveWaterColors(platform::Color color);
  // Stores |min(n, 100)|.
  void SaveDropUsed(int n);
  void SaveTopping(const std::string& path);
  void SaveToppingLoadData(const std::string& name);
  void SaveStickerLoadData(const std::string& name);
  // Appends the names of the stickers on the current cup, from place 0 up to
  // the first empty place.
  void SaveSticker();
  // Merges each pour with its next neighbour of the same colour (one merge
  // per entry, at most 100 drops) and caps the total at 105 drops.
  void RecalculateAmountWater();
  // Numbers the picture and names it in the record at once; the picture is
  // read back next frame and encoded and written off the main thread.
  void SaveAvatar();
  // Returns every piece in the cup to the pool; with isSave they are kept
  // for the next refill, otherwise forgotten by the pool.
  void SaveToppingsInGame(bool isSave);
  // Writes the record as the next saved cup; a record without a cup name or
  // without pours is never saved (logged).
  void SaveInfoCup();
  // Empties the record. The picture of a drink that was not saved is removed
  // (once written, if its write is still under way) and its number reused.
  void ClearData();
  // Removes every picture "avatar_N.png" that no saved record names (the
  // drink in memory keeps its own) and numbers the next picture after the
  // last one kept. The keeper does this when it starts.
  void RemoveUnnamedPictures();

  // --- reading ----------------------------------------------------------------
  platform::Color GetWaterColors(int i) const;
  int GetDropUsed(int i) const;
  int PourCount() const { return static_cast<int>(infoCup.listDropUsed.size()); }
  // Drops the kept toppings again at `transSpawn` (the pieces still in the
  // glass go back to the pool first), then enables drinking.
  void GetToppings(platform::GameObject* transSpawn);
  // Record `index` from the store: none before the first record is written,
  // an empty record for an absent or empty key.
  static std::optional<InfoCup> LoadInfoCups(int index);
  // The picture names of every record, in record order; none before the first.
  std::optional<std::vector<std::string>> LoadAvatarInfoCups();
  platform::Image GetRTPixels();
  void SaveTexture2DToFile(const platform::Image& picture);

  void Awake() override;

  // The JSON text of a record as stored, and the reverse (false: not a record).
  static std::string ToJson(const InfoCup& cup);
  static bool FromJson(const std::string& text, InfoCup& out);

 private:
  bool PreparePicture(platform::Camera*& camera, platform::RenderSystem*& renderer) const;
  void CapturePictureLater(std::function<void(platform::Image)> done);
  static void WritePicture(const std::string& name, platform::Image picture, platform::Handle<SaveData> keeper);
  void ForgetUnsavedPicture(const std::string& name);
  static platform::Routine DelaySpawnTopping(platform::Handle<SaveData> self,
                                             platform::Handle<platform::GameObject> trans);
};

}  // namespace Scrips::V2
