/*
 * Lists the saved cups as entries, one per record, and copies a chosen record back into the drink
 * being made. Start and OnEnable both lead to StartLoading, whose routine LoadInfo makes an entry,
 * waits for its picture and only then counts it in listed_, where the next showing resumes. A
 * position in listAvatar, entries_ and the picture queue is the record number. BeginReplay has to
 * come before the LoadData methods, because it picks the record they read and empties the one they
 * append to; Spawn then works from the same _id.
 */
#include "collection/collection_mode.h"

#include <algorithm>

#include "collection/button_collection.h"
#include "collection/drink_being_made.h"
#include "collection/save_data.h"
#include "core/prefab_id.h"
#include "core/prefab_manager.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/core/resources.h"
#include "platform/log/log.h"
#include "platform/tween/tween.h"
#include "platform/ui/button.h"
#include "shell/ui_controller.h"

namespace Scrips::V2 {

namespace {

constexpr const char* kEntryFolder = "GroupButton";

std::string EntryName(size_t index) { return "Entry" + std::to_string(index); }

// The saved record being replayed, or none (logged) when it cannot be read.
std::optional<SaveData::InfoCup> SavedRecord(int id) {
  // None comes back only while the store has neither a cup count nor a record; a missing or
  // damaged record reads as an empty one, so the callers then append nothing.
  std::optional<SaveData::InfoCup> saved = SaveData::LoadInfoCups(id);
  if (!saved) platform::Log::Warn("collection: no saved cups to read record ", id, " from");
  return saved;
}

}  // namespace

void CollectionMode::Start() {
  _isCollection = false;
  if (platform::ui::Button* quit = btnQuit.Get()) quit->OnClick().AddListener(*this, [this] { HandleClose(); });
  if (platform::ui::Button* setting = btnSetting.Get())
    setting->OnClick().AddListener(*this, [this] { HandleSetting(); });
  listAvatar = SaveData::Instance().LoadAvatarInfoCups();
  StartLoading(0);
  _isEnabled = true;
}

void CollectionMode::OnEnable() {
  // A new popup does all this in Start; a popup shown again from the pool
  // comes here, with its loading stopped when it was hidden.
  if (!_isEnabled) return;
  _isCollection = false;
  replayStarting_ = false;
  // The stopped routine could not zero this itself; left alone, IsLoading would stay true when
  // nothing remains to be listed.
  loading_ = 0;
  Refresh();
}

void CollectionMode::Refresh() {
  std::vector<std::string> names = SaveData::Instance().LoadAvatarInfoCups().value_or(std::vector<std::string>{});
  const std::vector<std::string> shown = listAvatar.value_or(std::vector<std::string>{});
  // Only entries already listed are compared. With 3 of 5 listed and 6 names now stored, the first
  // 3 decide: if they agree, loading goes on from record 3, otherwise it starts again from 0. The
  // size test comes first so that std::equal cannot read past the end of names.
  const bool stillMatches =
      names.size() >= listed_ &&
      std::equal(shown.begin(), shown.begin() + static_cast<std::ptrdiff_t>(std::min(listed_, shown.size())),
                 names.begin());
  if (!stillMatches) {
    platform::Log::Info("collection: the saved cups changed; listing them again");
    ClearEntries();
  }
  listAvatar = std::move(names);
  StartLoading(listed_);
}

void CollectionMode::ClearEntries() {
  for (const auto& entry : entries_)
    if (platform::GameObject* object = entry.Get()) {
      object->SetActive(false);  // out of the grid at once; gone at the end of the frame
      platform::GameObject::Destroy(object);
    }
  entries_.clear();
  listed_ = 0;
}

void CollectionMode::StartLoading(size_t from) {
  if (!listAvatar || from >= listAvatar->size()) return;
  // Reads the old queue still has under way end in slots the new one does not hold. The new queue
  // gets every name even when loading starts later, so its indexes stay record numbers.
  pictures_ = PictureQueue(thumbnailSide);
  pictures_.Crop(pictureCrop);
  pictures_.Reset(*listAvatar);
  loading_ = StartRoutine(LoadInfo(from));
}

platform::Routine CollectionMode::LoadInfo(size_t from) {
  platform::Template* source = PrefabManager::Instance().Spawn(kEntryFolder, PrefabID::ButtonCollection);
  platform::GameObject* panel = transPanel.Get();
  if (!source || !panel || !listAvatar) {
    if (!source || !panel) platform::Log::Error("collection: no entry template or no panel for the entries");
    loading_ = 0;
    co_return;
  }
  const size_t count = listAvatar->size();
  for (size_t i = from; i < count; ++i) {
    // An entry made by a showing that was closed before its picture came is reused.
    platform::GameObject* made = i < entries_.size() ? entries_[i].Get() : nullptr;
    // A lost object is replaced in its own place. Otherwise i equals entries_.size(), since
    // entries_ holds at least listed_ handles, and appending keeps record i at index i.
    if (!made) {
      made = platform::Engine::Current().GetResources().Instantiate(*source, panel);
      if (i < entries_.size())
        entries_[i] = made;
      else
        entries_.emplace_back(made);
    }
    ButtonCollection* entry = made ? made->GetComponent<ButtonCollection>() : nullptr;
    if (!entry) {
      platform::Log::Error("collection: the entry template has no ButtonCollection");
      break;
    }
    made->Name(EntryName(i));
    // Numbered before the wait, because the entry is already in the panel while its picture is
    // being read.
    entry->ID(static_cast<int>(i));
    PictureQueue::Take take = pictures_.Picture(i);
    std::optional<platform::Image> picture = co_await take;
    if (picture) entry->ShowPicture(*picture, (*listAvatar)[i]);
    entry->ID(static_cast<int>(i));
    // Counted after the wait, with or without a picture. A popup hidden while record 4 is awaited
    // leaves listed_ at 4 and entries_[4] made, and the next showing takes that entry up again.
    listed_ = i + 1;
  }
  loading_ = 0;
}

platform::GameObject* CollectionMode::Entry(int id) const {
  return id >= 0 && static_cast<size_t>(id) < entries_.size() ? entries_[static_cast<size_t>(id)].Get() : nullptr;
}

ButtonCollection* CollectionMode::EntryButton(int id) const {
  platform::GameObject* entry = Entry(id);
  return entry ? entry->GetComponent<ButtonCollection>() : nullptr;
}

bool CollectionMode::BeginReplay(int id) {
  if (replayStarting_) {
    platform::Log::Info("collection: a replay is already on its way; press ignored");
    return false;
  }
  // Only OnEnable lowers this again; a second press before that would empty the record the first
  // one is filling.
  replayStarting_ = true;
  _id = id;
  _isCollection = true;
  // The copies below append: start from an empty record.
  SaveData::Instance().ClearData();
  return true;
}

void CollectionMode::LoadDataWater() {
  std::optional<SaveData::InfoCup> saved = SavedRecord(_id);
  if (!saved) return;
  SaveData& record = SaveData::Instance();
  // A pour is a drop count and a colour at the same index, so only complete pairs are copied: 3
  // counts with 2 colours replay as 2 pours.
  const size_t pours = std::min(saved->listDropUsed.size(), saved->listWaterColors.size());
  if (pours != saved->listDropUsed.size() || pours != saved->listWaterColors.size())
    platform::Log::Warn("collection: record ", _id, " has ", saved->listWaterColors.size(), " colours for ",
                        saved->listDropUsed.size(), " pours; replaying ", pours);
  for (size_t k = 0; k < pours; ++k) {
    platform::Log::Info("collection: pour ", k, " of ", saved->listDropUsed[k], " drops");
    record.SaveDropUsed(saved->listDropUsed[k]);
    record.SaveWaterColors(saved->listWaterColors[k]);
  }
}

void CollectionMode::LoadDataTopping() {
  std::optional<SaveData::InfoCup> saved = SavedRecord(_id);
  if (!saved) return;
  for (const std::string& entry : saved->listToppings) SaveData::Instance().SaveToppingLoadData(entry);
}

void CollectionMode::LoadDataSticker() {
  std::optional<SaveData::InfoCup> saved = SavedRecord(_id);
  if (!saved) return;
  for (const std::string& name : saved->listStickers) SaveData::Instance().SaveStickerLoadData(name);
}

void CollectionMode::Spawn(platform::GameObject* transCup, platform::GameObject* transTopping) {
  std::optional<SaveData::InfoCup> saved = SaveData::LoadInfoCups(_id);
  SaveData& record = SaveData::Instance();
  // The current record's name serves only when there is no saved record; a saved one with an empty
  // name goes on to defaultCup.
  std::string name = saved ? saved->nameCup : record.infoCup.nameCup;
  if (name.empty()) {
    // A drink finished without any cup press was made in the first cup.
    platform::Log::Warn("collection: saved cup ", _id, " names no cup body; replaying it in '", defaultCup, "'");
    name = defaultCup;
  }
  record.infoCup.nameCup = name;
  if (!name.empty() && !PrefabManager::Instance().ButtonSpawn("Cup", name, transCup))
    platform::Log::Warn("collection: no cup body '", name, "' for saved cup ", _id);
  // The scene may be gone when the delay ends, so the object is held by handle and the screen is
  // looked up then.
  platform::Handle<platform::GameObject> spawn(transTopping);
  platform::tween::DelayedCall(kPourBackDelay, [spawn] {
    if (auto* t = spawn.Get())
      if (DrinkBeingMade* drink = DrinkBeingMade::Live()) drink->PourBack(t);
  });
  if (saved && !saved->listStickers.empty())
    if (DrinkBeingMade* drink = DrinkBeingMade::Live()) drink->PutBackStickers(saved->listStickers);
}

// Over the drink-making scene, closing also leaves for the home scene; elsewhere only the popup
// goes.
void CollectionMode::HandleClose() {
  UIController::Instance().ClosePopup(Owner());
  if (platform::Engine::Current().ActiveSceneName() == kGamePlayScene)
    platform::Engine::Current().Scenes().LoadSceneAsync(kHomeScene);
}

void CollectionMode::HandleSetting() { UIController::Instance().OpenPopup(PrefabID::PopupSetting); }

}  // namespace Scrips::V2
