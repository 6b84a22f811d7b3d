#pragma once
// The collection popup's controller: one entry per saved cup, in record
// order, each with the cup's picture; and the replay flag the drink-making
// screen reads while a saved cup is poured back.
//
// Rules:
// - Entries are named "Entry" + record number and appear one by one, each
//   after the previous picture has been read (off the main thread). A cup
//   without a usable picture is listed without one.
// - Every showing lists every saved cup exactly once: the first one builds
//   the list, later ones add the cups saved since (or rebuild when the store
//   no longer matches what is listed), and go on with a list the last
//   showing did not finish.
// - Showing the popup clears the replay flag; choosing an entry sets it and
//   copies the saved record into the drink being made (the record is
//   emptied first), once per showing.
// - A record without a cup name replays with `defaultCup`.
#include <optional>
#include <string>
#include <vector>

#include "collection/picture_queue.h"
#include "core/singleton.h"
#include "platform/core/object.h"
#include "platform/core/routine.h"

namespace platform {
class GameObject;
namespace ui {
class Button;
}
}  // namespace platform

namespace Scrips::V2 {

class ButtonCollection;

class CollectionMode : public Scrips::GameManagement::Singleton<CollectionMode> {
 public:
  static constexpr float kPourBackDelay = 1.f;
  static constexpr const char* kGamePlayScene = "GamePlay";
  static constexpr const char* kHomeScene = "Home_halo";

  // --- scene values ---------------------------------------------------------
  platform::Handle<platform::ui::Button> btnQuit;
  platform::Handle<platform::ui::Button> btnSetting;
  platform::Handle<platform::GameObject> transPanel;
  std::string defaultCup;  // the first cup of the catalogue
  // The share of each picture an entry shows (y from the top) and the
  // largest side of the thumbnails, in pixels.
  platform::Rect pictureCrop{0, 0, 1, 1};
  int thumbnailSide = 256;

  // Picture names of the saved cups, in record order; none before the first.
  std::optional<std::vector<std::string>> listAvatar;

  bool IsCollection() const { return _isCollection; }
  void IsCollection(bool value) { _isCollection = value; }
  int ID() const { return _id; }
  void ID(int value) { _id = value; }

  // Entries whose picture has been read so far, and whether more are coming.
  size_t ListedCount() const { return listed_; }
  bool IsLoading() const { return loading_ != 0; }
  // The entry of record `id`, if made.
  platform::GameObject* Entry(int id) const;
  ButtonCollection* EntryButton(int id) const;

  // Marks record `id` as the one replayed; false when a replay is already
  // under way from this showing.
  bool BeginReplay(int id);
  void LoadDataWater();
  void LoadDataTopping();
  void LoadDataSticker();
  // In the drink-making scene: the saved cup body under transCup; its pours
  // are poured back at transTopping one second later (ignoring the time
  // scale), and its stickers put on.
  void Spawn(platform::GameObject* transCup, platform::GameObject* transTopping);
  void HandleClose();
  void HandleSetting();

  void Start() override;
  void OnEnable() override;

 private:
  platform::Routine LoadInfo(size_t from);
  void StartLoading(size_t from);
  void Refresh();
  void ClearEntries();

  bool _isCollection = false;
  int _id = 0;
  bool _isEnabled = false;
  bool replayStarting_ = false;
  size_t listed_ = 0;
  std::vector<platform::Handle<platform::GameObject>> entries_;  // by record number
  platform::RoutineId loading_ = 0;
  PictureQueue pictures_;
};

}  // namespace Scrips::V2
