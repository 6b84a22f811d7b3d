/*
 * Tests the saved-cup collection from stored records to replay. The fixture registers content,
 * stub prefabs and scenes, and writes records straight into the engine's store. Tests open the
 * popup through UIController and then alternate file jobs with frames until loading ends, since
 * entries and pictures arrive over several frames. They go on to check the listed entries, press
 * one to copy its record into the SaveData keeper, or close the popup and look at the pending
 * scene. Records have to be stored before the popup is shown, because a showing lists what the
 * store holds.
 */
#include "collection/collection_mode.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <vector>

#include "collection/button_collection.h"
#include "collection/save_data.h"
#include "content/collection/collection_content.h"
#include "core/prefab_id.h"
#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/render/png_codec.h"
#include "platform/render/texture.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "shell/ui_controller.h"
#include "tests/support/log_capture.h"

namespace {

using platform::GameObject;
using platform::testkit::LogCapture;
using Scrips::V2::ButtonCollection;
using Scrips::V2::CollectionMode;
using Scrips::V2::SaveData;
using Scrips::V2::UIController;

class CollectionTest : public ::testing::Test {
 protected:
  CollectionTest() {
    content::RegisterCollection(engine);
    // Empty builders are enough for these prefabs: the tests need them to exist under their paths,
    // not to contain anything.
    engine.GetResources().Register("UIPrefabs/GroupPopup/PopupSetting", [](GameObject&) {});
    engine.GetResources().Register("UIPrefabs/Cup/CupMug", [](GameObject&) {});
    // Scenes are registered with empty builders too, so that a scene change can be requested and
    // observed through PendingScene.
    for (const char* scene : {"GamePlay", "Home_halo"}) engine.Scenes().Register(scene, [](platform::Scene&) {});
    GameObject* root = GameObject::Create("UIController");
    auto* controller = root->AddComponent<UIController>();
    controller->objCanvas = GameObject::Create("PopupCanvas", root);
    keeper = GameObject::Create("SaveData")->AddComponent<SaveData>();
    // One frame lets the new components start before a test uses them.
    engine.RunFrames(1);
  }

  // Stores record n with its picture name; `picture` writes a real PNG for it.
  void Saved(int n, SaveData::InfoCup cup, bool picture = true) {
    // A cup that already names its picture keeps that name; otherwise record 2, for example, gets
    // avatar_2.png.
    if (cup.avatar.empty()) cup.avatar = "avatar_" + std::to_string(n) + ".png";
    engine.Store().SetString("InfoCupData_" + std::to_string(n), SaveData::ToJson(cup));
    engine.Store().SetString("AvatarCupData_" + std::to_string(n), cup.avatar);
    // cupIndex is one past the highest record, so records may be saved in any order: 2 and then 0
    // still gives 3. It only ever grows here.
    engine.Store().SetInt("cupIndex", std::max(engine.Store().GetInt("cupIndex", 0), n + 1));
    if (picture) WritePicture(cup.avatar, 512);
  }
  void WritePicture(const std::string& name, int side) {
    // A failed ASSERT in a helper returns from the helper alone; the calling test is marked as
    // failed but carries on.
    ASSERT_TRUE(platform::WritePngFile(engine.Files().FullPath(name), platform::Image::Blank(side, side, 3, 180)));
  }
  void WriteBytes(const std::string& name, const std::string& bytes) { engine.Files().WriteText(name, bytes); }

  CollectionMode* Open() {
    // Gives null when the popup cannot be opened. Opening alone lists nothing yet; entries need
    // frames.
    GameObject* popup = UIController::Instance().OpenPopup(PrefabID::PopupCollection);
    return popup ? popup->GetComponent<CollectionMode>() : nullptr;
  }
  // Frames, with every file job finished between them, until the list is done.
  void LoadAll(CollectionMode& collection) {
    engine.RunFrames(1);
    // The limit of 100 rounds turns a load that never finishes into a failed assertion instead of
    // a hanging test.
    for (int i = 0; i < 100 && collection.IsLoading(); ++i) {
      // Finishing the file jobs before the frame makes their results available to it, so the
      // outcome does not depend on disk speed.
      engine.Files().Drain();
      engine.RunFrames(1);
    }
    ASSERT_FALSE(collection.IsLoading());
    engine.RunFrames(1);  // the last entry starts
  }
  std::vector<std::string> EntryNames(const CollectionMode& collection) const {
    std::vector<std::string> names;
    if (GameObject* panel = collection.transPanel.Get())
      for (size_t i = 0; i < panel->ChildCount(); ++i)
        if (panel->Child(i)->ActiveSelf()) names.push_back(panel->Child(i)->Name());
    return names;
  }
  std::vector<bool> Pictures(const CollectionMode& collection) const {
    std::vector<bool> out;
    // Follows list positions, so the result lines up with the record numbers and a gap shows at
    // its own index.
    for (size_t i = 0; i < collection.ListedCount(); ++i)
      out.push_back(collection.EntryButton(static_cast<int>(i))->HasPicture());
    return out;
  }
  static SaveData::InfoCup Cup(std::string name) {
    // The picture name stays unset, which leaves Saved to fill it in from the record number.
    SaveData::InfoCup cup;
    cup.nameCup = std::move(name);
    cup.listWaterColors = {{1, 0, 0, 1}, {0, 0, 1, 1}};
    // One pour for each of the two colours, matched by position.
    cup.listDropUsed = {30, 12};
    cup.listToppings = {"Topping/Candy_Heart"};
    cup.listStickers = {"Sticker_Cat", "Sticker_Star"};
    return cup;
  }

  // As a member it is constructed before the constructor body runs, which already needs it for
  // registering content and creating objects.
  platform::Engine engine;
  SaveData* keeper = nullptr;
};

TEST_F(CollectionTest, ThreeSavedCupsWithTheSecondPictureMissingAreListedInRecordOrder) {
  Saved(0, Cup("CupMug"));
  // The record and its picture name are stored, but no file is written.
  Saved(1, Cup("CupMug"), false);
  Saved(2, Cup("CupMug"));
  CollectionMode* collection = Open();
  ASSERT_NE(collection, nullptr);
  engine.RunFrames(1);
  // No file job has been drained yet, so the entry does not have to wait for its picture.
  EXPECT_EQ(EntryNames(*collection), (std::vector<std::string>{"Entry0"})) << "the first entry comes at once";
  LoadAll(*collection);

  EXPECT_EQ(EntryNames(*collection), (std::vector<std::string>{"Entry0", "Entry1", "Entry2"}));
  // The missing file costs only entry 1 its picture; it neither stops the loading nor shifts the
  // later pictures.
  EXPECT_EQ(Pictures(*collection), (std::vector<bool>{true, false, true}));
  for (int i = 0; i < 3; ++i) EXPECT_EQ(collection->EntryButton(i)->ID(), i);
  EXPECT_EQ(*collection->listAvatar, (std::vector<std::string>{"avatar_0.png", "avatar_1.png", "avatar_2.png"}));
  const auto sprite = collection->EntryButton(0)->Icon()->GetSprite();
  ASSERT_TRUE(sprite && sprite->texture);
  // The saved picture measures 512 a side. The limit applies to the longer side of the texture
  // kept for the button.
  EXPECT_LE(std::max(sprite->texture->Width(), sprite->texture->Height()), collection->thumbnailSide);
  EXPECT_FALSE(collection->IsCollection());
}

TEST_F(CollectionTest, NoSavedCupMeansNoEntries) {
  CollectionMode* collection = Open();
  LoadAll(*collection);
  // With no records the optional itself stays unset, which is different from holding an empty
  // list.
  EXPECT_FALSE(collection->listAvatar.has_value());
  EXPECT_TRUE(EntryNames(*collection).empty());
  GameObject* hint = GameObject::Find("EmptyHint");
  ASSERT_NE(hint, nullptr);
  EXPECT_TRUE(hint->ActiveInHierarchy()) << "the empty collection says how to fill it";
}

TEST_F(CollectionTest, StoredPictureNamesAndFilesThatAreNotPicturesGiveEntriesWithoutOne) {
  // Puts a real file just outside the store's folder, so that "../outside.png" would be found if
  // the name were followed.
  std::ofstream(std::filesystem::path(engine.Files().Path()).parent_path() / "outside.png") << "x";
  const std::vector<std::string> names = {"../outside.png", "/etc/passwd",   "sub/avatar_1.png", "",
                                          "empty.png",      "truncated.png", "text.png",         "avatar_7.png"};
  WriteBytes("empty.png", "");
  WriteBytes("text.png", "not a picture at all");
  {
    const std::vector<uint8_t> png = platform::EncodePng(platform::Image::Blank(64, 64, 3, 90));
    // Half of a valid PNG starts with a proper signature and breaks off later, so it gets further
    // into decoding than plain text does.
    WriteBytes("truncated.png", std::string(png.begin(), png.begin() + static_cast<long>(png.size() / 2)));
  }
  for (size_t i = 0; i < names.size(); ++i) {
    SaveData::InfoCup cup = Cup("CupMug");
    cup.avatar = names[i];
    Saved(static_cast<int>(i), cup, false);
    // Saved has just replaced the empty name with avatar_3.png, so the separate name key is
    // overwritten again. The copy inside the record keeps avatar_3.png.
    if (names[i].empty()) engine.Store().SetString("AvatarCupData_" + std::to_string(i), "");
  }
  // The one good picture comes last, which shows that the seven failures before it do not stop the
  // loading.
  WritePicture("avatar_7.png", 64);
  // Has to exist before the popup opens, since the refusals are logged during loading.
  LogCapture log;
  CollectionMode* collection = Open();
  LoadAll(*collection);
  EXPECT_EQ(collection->ListedCount(), names.size()) << "every record is listed";
  EXPECT_EQ(Pictures(*collection), (std::vector<bool>{false, false, false, false, false, false, false, true}));
  // The picture flags cannot tell a refused name from an unreadable file, as both are false. The
  // log lines show that names with a path in them are turned down as names.
  EXPECT_TRUE(log.Has("refusing picture name '../outside.png'"));
  EXPECT_TRUE(log.Has("refusing picture name '/etc/passwd'"));
  EXPECT_TRUE(log.Has("refusing picture name 'sub/avatar_1.png'"));
}

TEST_F(CollectionTest, ShowingItAgainListsEverySavedCupOnceNewestIncluded) {
  Saved(0, Cup("CupMug"));
  Saved(1, Cup("CupMug"));
  CollectionMode* collection = Open();
  LoadAll(*collection);
  // Sets the replay flag by hand, so that the next showing has something to clear.
  collection->IsCollection(true);
  collection->HandleClose();
  engine.RunFrames(1);

  Saved(2, Cup("CupMug"));
  ASSERT_EQ(Open(), collection) << "the pool shows the same popup again";
  EXPECT_FALSE(collection->IsCollection()) << "showing the collection ends a replay";
  LoadAll(*collection);
  EXPECT_EQ(EntryNames(*collection), (std::vector<std::string>{"Entry0", "Entry1", "Entry2"}));
  EXPECT_EQ(Pictures(*collection), (std::vector<bool>{true, true, true}));

  // Closed while loading: the next showing goes on where it stopped.
  Saved(3, Cup("CupMug"));
  Saved(4, Cup("CupMug"));
  collection->HandleClose();
  engine.RunFrames(1);
  Open();
  // Only one frame and no drained file jobs before the popup is closed again; LoadAll then has to
  // complete the list without repeating or losing an entry.
  engine.RunFrames(1);
  collection->HandleClose();
  engine.RunFrames(1);
  Open();
  LoadAll(*collection);
  EXPECT_EQ(EntryNames(*collection), (std::vector<std::string>{"Entry0", "Entry1", "Entry2", "Entry3", "Entry4"}));
  EXPECT_EQ(Pictures(*collection), (std::vector<bool>(5, true)));

  // A store that no longer matches the list (cleared app data) is listed afresh.
  collection->HandleClose();
  engine.RunFrames(1);
  for (int i = 0; i < 5; ++i) engine.Store().DeleteKey("AvatarCupData_" + std::to_string(i));
  // Saved never lowers cupIndex: without this reset, max(5, 1) would keep it at 5 and the old
  // records would still be counted.
  engine.Store().SetInt("cupIndex", 0);
  SaveData::InfoCup other = Cup("CupMug");
  // A name that the old list did not contain tells a fresh listing apart from a leftover Entry0
  // with avatar_0.png.
  other.avatar = "avatar_40.png";
  Saved(0, other);
  Open();
  LoadAll(*collection);
  engine.RunFrames(1);
  EXPECT_EQ(EntryNames(*collection), (std::vector<std::string>{"Entry0"}));
  EXPECT_EQ(*collection->listAvatar, (std::vector<std::string>{"avatar_40.png"}));
}

TEST_F(CollectionTest, ChoosingAnEntryCopiesItsRecordOnceAndLoadsTheDrinkScreen) {
  Saved(0, Cup("CupJar"));
  Saved(1, Cup("CupMug"));
  CollectionMode* collection = Open();
  LoadAll(*collection);
  // If the copy were appended to what is there, the pours would read {3, 30, 12} instead of {30,
  // 12}.
  keeper->SaveDropUsed(3);  // left over: the copy starts from an empty record

  ButtonCollection* entry = collection->EntryButton(1);
  entry->btnSelect->OnClick().Invoke();
  // The first press wins: the ID stays 1, and a second copy would have doubled the lists compared
  // below.
  collection->EntryButton(0)->btnSelect->OnClick().Invoke();  // a second press before the scene changes
  EXPECT_TRUE(collection->IsCollection());
  EXPECT_EQ(collection->ID(), 1);
  const SaveData::InfoCup saved = Cup("CupMug");
  EXPECT_EQ(keeper->infoCup.listDropUsed, saved.listDropUsed);
  EXPECT_EQ(keeper->infoCup.listWaterColors, saved.listWaterColors);
  EXPECT_EQ(keeper->infoCup.listToppings, saved.listToppings);
  EXPECT_EQ(keeper->infoCup.listStickers, saved.listStickers);
  EXPECT_FALSE(engine.Scenes().IsLoading()) << "the scene loads one frame later";
  engine.RunFrames(1);
  EXPECT_EQ(engine.Scenes().PendingScene(), "GamePlay") << "straight to the drink, with no ad first";
}

// A player's tap lands in whatever frame it lands in: an entry pressed in
// the frame it was listed once did nothing, its listener coming a frame later.
TEST_F(CollectionTest, AnEntryPressedInTheFrameItIsListedReplaysItsCup) {
  Saved(0, Cup("CupMug"));
  CollectionMode* collection = Open();
  // Stops in the very frame in which the entry appears, so the press below comes before any
  // further frame has run. EntryButton gives null until then.
  for (int i = 0; i < 600 && !collection->EntryButton(0); ++i) engine.RunFrames(1);
  ButtonCollection* entry = collection->EntryButton(0);
  ASSERT_NE(entry, nullptr);
  entry->btnSelect->OnClick().Invoke();
  EXPECT_TRUE(collection->IsCollection());
  EXPECT_EQ(collection->ID(), 0);
}

TEST_F(CollectionTest, ReplayingARecordOfTheWrongShapeOrWithoutACupStillPoursWhatItCan) {
  // Written by hand because Saved can only produce well-formed records; cupIndex therefore has to
  // be set here as well.
  engine.Store().SetInt("cupIndex", 2);
  // Two pours but one colour, and no cup name. The second record is valid JSON of the wrong shape,
  // an array instead of an object.
  engine.Store().SetString("InfoCupData_0",
                           R"({"listWaterColors":[{"r":1,"g":0,"b":0,"a":1}],"listDropUsed":[40,60]})");
  engine.Store().SetString("InfoCupData_1", "[1,2,3]");
  CollectionMode* collection = Open();
  LoadAll(*collection);
  EXPECT_EQ(collection->ListedCount(), 2u) << "a record that is not a cup record is still listed";
  // Set before the replay, because the record supplies no cup of its own to fall back on.
  collection->defaultCup = "CupMug";

  collection->EntryButton(0)->LoadScene();
  // The second pour, 60, has no colour at its position and is dropped.
  EXPECT_EQ(keeper->infoCup.listDropUsed, (std::vector<int32_t>{40})) << "only pours with a colour";
  GameObject* cupSpawn = GameObject::Create("TransCupSpawn");
  GameObject* toppingSpawn = GameObject::Create("TransToppingSpawn");
  // The cup is created under the first parent, where the next lines look for it by prefab name.
  collection->Spawn(cupSpawn, toppingSpawn);
  EXPECT_EQ(keeper->infoCup.nameCup, "CupMug") << "a record without a cup replays in the first cup";
  EXPECT_NE(cupSpawn->FindChild("CupMug"), nullptr);
}

// `scene` is the one loaded before the popup opens, and `loads` is the pending scene expected
// right after closing.
struct CloseCase {
  const char* scene;
  const char* loads;
};

class CollectionCloseTest : public CollectionTest, public ::testing::WithParamInterface<CloseCase> {};

TEST_P(CollectionCloseTest, ClosingLoadsHomeOnlyFromTheDrinkScreen) {
  ASSERT_TRUE(engine.LoadSceneNow(GetParam().scene));
  CollectionMode* collection = Open();
  engine.RunFrames(1);
  collection->btnQuit->OnClick().Invoke();
  // The popup goes away in both cases; only the scene request depends on where it was opened.
  EXPECT_TRUE(UIController::Instance().OpenPopupNames().empty());
  EXPECT_EQ(engine.Scenes().PendingScene(), GetParam().loads);
}

INSTANTIATE_TEST_SUITE_P(Scenes, CollectionCloseTest,
                         ::testing::Values(CloseCase{"Home_halo", ""}, CloseCase{"GamePlay", "Home_halo"}));

}  // namespace
