// Stickers: places in order, the record names, the replay from names, the
// clear and the sixth sticker, and the sticker panel's tutorial hand.
#include "collection/save_data.h"
#include "core/event_dispatcher.h"
#include "gameplay/button_sticker.h"
#include "gameplay/group_button_sticker.h"
#include "gameplay/sticker_decoration.h"
#include "platform/core/resources.h"
#include "platform/render/sprite_registry.h"
#include "platform/render/sprite_renderer.h"
#include "tests/support/drink_scene.h"

namespace drink_test {
namespace {

using Scrips::V2::ButtonSticker;
using Scrips::V2::StickerDecoration;

// Presses reach the cup through StickerDecoration::Instance(), not through a reference held by the
// panel. The fixture therefore makes a cup before a test opens a panel, and that cup stays current
// until another is made or shown.
class StickerTest : public DrinkScene {
 protected:
  StickerTest() {
    FinishTutorial(true);
    cup = MakeCup("CupA");
  }

  // Builds a cup with kPlaces renderers, handed over in index order, so entry i of Shown() is the
  // child named "place" plus i. The newest cup becomes the current one, as the two-cup test relies
  // on.
  StickerDecoration* MakeCup(const std::string& name) {
    platform::Engine::ConstructionScope scope(engine);
    platform::GameObject* body = platform::GameObject::Create(name, root);
    std::vector<platform::Handle<platform::SpriteRenderer>> places;
    for (int i = 0; i < StickerDecoration::kPlaces; ++i)
      places.emplace_back(
          platform::GameObject::Create("place" + std::to_string(i), body)->AddComponent<platform::SpriteRenderer>());
    auto* decoration = body->AddComponent<StickerDecoration>();
    decoration->GrStickers(std::move(places));
    return decoration;
  }

  // The two frames let the panel and its buttons start before a test looks them up. Returns the
  // "content" node, whose children are the buttons, named by sticker id.
  platform::GameObject* Panel() {
    platform::Template* t = engine.GetResources().Load("UIPrefabs/GroupButton/GroupButtonSticker");
    platform::GameObject* panel = engine.GetResources().Instantiate(*t, root);
    Frames(2);
    return panel->FindChild("content");
  }
  // Gives nullptr for an unknown id, while Press needs a real button, so the ids in these tests
  // must match the template's.
  static ButtonSticker* Button(platform::GameObject* node, const std::string& id) {
    platform::GameObject* b = node->FindChild(id);
    return b ? b->GetComponent<ButtonSticker>() : nullptr;
  }
  // Fires the click handlers directly, so neither screen position nor pointer input plays a part.
  static void Press(ButtonSticker* b) { b->btnSticker->OnClick().Invoke(); }

  // The image names on the places, "" for an empty place.
  static std::vector<std::string> Shown(const StickerDecoration& d) {
    std::vector<std::string> names;
    // HasImage() is asked first, so an empty place is never asked for its sprite's name.
    for (const auto& place : d.GrStickers()) names.push_back(place->HasImage() ? place->GetSprite()->name : "");
    return names;
  }
  static std::shared_ptr<const platform::Sprite> Image(const std::string& name) {
    return platform::SpriteRegistry::Current()->Find(name);
  }

  StickerDecoration* cup = nullptr;
};

TEST_F(StickerTest, PressesFillThePlacesInPressOrderAndTheSameStickerCanRepeat) {
  platform::GameObject* node = Panel();
  Press(Button(node, "Sticker_Cat"));
  Press(Button(node, "Sticker_Star"));
  Press(Button(node, "Sticker_Heart"));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Cat", "Sticker_Star", "Sticker_Heart", "", ""}));
  Press(Button(node, "Sticker_Cloud"));
  Press(Button(node, "Sticker_Cloud"));  // no cool-down
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Cat", "Sticker_Star", "Sticker_Heart", "Sticker_Cloud",
                                                   "Sticker_Cloud"}));
  // The button's sticker is the image its icon shows, so the record names it.
  ButtonSticker* cat = Button(node, "Sticker_Cat");
  // Compares the image itself and not its name, so a second image under the same name would not
  // pass.
  EXPECT_EQ(cat->sticker, Image("Sticker_Cat"));
  Scrips::V2::SaveData::Instance().SaveSticker();
  EXPECT_EQ(Scrips::V2::SaveData::Instance().infoCup.listStickers, Shown(*cup));
}

TEST_F(StickerTest, StickersGoToTheCupShownLastAndEveryCupKeepsItsOwnCount) {
  // Each cup's counter is followed here. This cup stands at 1 when CupB takes over; CupB then
  // receives Paw directly and Star through Instance(), which brings it to 2.
  cup->AddSticker(Image("Sticker_Cat"));
  StickerDecoration* other = MakeCup("CupB");
  other->AddSticker(Image("Sticker_Paw"));
  StickerDecoration::Instance().AddSticker(Image("Sticker_Star"));
  EXPECT_EQ(&StickerDecoration::Instance(), other);
  // Both cups go off, so that switching the first on again is a real change. Its counter still
  // stands at 1, so Heart lands at place 1 beside Cat.
  cup->Owner()->SetActive(false);
  other->Owner()->SetActive(false);
  cup->Owner()->SetActive(true);  // shown again: current again, with its own counter
  StickerDecoration::Instance().AddSticker(Image("Sticker_Heart"));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Cat", "Sticker_Heart", "", "", ""}));
  EXPECT_EQ(Shown(*other), (std::vector<std::string>{"Sticker_Paw", "Sticker_Star", "", "", ""}));
}

TEST_F(StickerTest, ReplayNamesLoadTheirImagesFromTheStickerFolderInListOrder) {
  // An empty list counts as a full replay: it returns true and leaves the counter at 0.
  EXPECT_TRUE(cup->AddStickerFromInfoCup({}));
  EXPECT_EQ(cup->CountIndexSticker(), 0);
  EXPECT_TRUE(cup->AddStickerFromInfoCup({"Sticker_Rainbow", "Sticker_Bunny"}));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Rainbow", "Sticker_Bunny", "", "", ""}));
  // The very image the button puts on the cup.
  EXPECT_EQ(cup->GrStickers()[0]->GetSprite(), Image("Sticker_Rainbow"));
  EXPECT_EQ(StickerDecoration::LoadImage("Sticker_Bunny"), Image("Sticker_Bunny"));
}

TEST_F(StickerTest, AReplayStopsAtTheFirstNameWithNoImage) {
  // The missing name ends the replay with false. Cat, placed before it, stays, and Star is not
  // tried, or it would have shown at place 1.
  EXPECT_FALSE(cup->AddStickerFromInfoCup({"Sticker_Cat", "Sticker_Gone", "Sticker_Star"}));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Cat", "", "", "", ""}));
}

TEST_F(StickerTest, AClearEmptiesEveryPlaceAndTheNextStickerStartsAtPlaceZero) {
  cup->AddStickerFromInfoCup({"Sticker_Cat", "Sticker_Star", "Sticker_Heart"});
  // The clear must reset the counter as well as the images. After three stickers it stands at 3,
  // and without the reset Paw would land at place 3.
  cup->ClearSticker();
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>(5, "")));
  cup->AddSticker(Image("Sticker_Paw"));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Paw", "", "", "", ""}));
  // Only the filled place is recorded: the list has one name, not five entries with blanks.
  Scrips::V2::SaveData::Instance().SaveSticker();
  EXPECT_EQ(Scrips::V2::SaveData::Instance().infoCup.listStickers, std::vector<std::string>{"Sticker_Paw"});
}

TEST_F(StickerTest, BeyondFivePlacesStickersReplaceFromPlaceZeroOn) {
  cup->AddStickerFromInfoCup({"Sticker_Cat", "Sticker_Star", "Sticker_Heart", "Sticker_Paw", "Sticker_Cloud"});
  // With five places filled, the sixth sticker goes to place 0 and the seventh to place 1. The
  // counter then reads 2 and not 7, so it wraps along with the places.
  cup->AddSticker(Image("Sticker_Flower"));
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>{"Sticker_Flower", "Sticker_Star", "Sticker_Heart", "Sticker_Paw",
                                                   "Sticker_Cloud"}));
  cup->AddSticker(Image("Sticker_Bunny"));
  EXPECT_EQ(Shown(*cup)[1], "Sticker_Bunny");
  EXPECT_EQ(cup->CountIndexSticker(), 2);
}

TEST_F(StickerTest, ANewDecorationHasFiveEmptyPlaces) {
  StickerDecoration fresh;
  EXPECT_EQ(fresh.GrStickers().size(), 5u);
  EXPECT_EQ(fresh.CountIndexSticker(), 0);
}

TEST_F(StickerTest, ALockedStickerAddsNothing) {
  platform::GameObject* node = Panel();
  Press(Button(node, "Sticker_Flower"));  // time-locked
  Press(Button(node, "Sticker_Bunny"));   // ad-locked: the reward only unlocks it
  EXPECT_EQ(Shown(*cup), (std::vector<std::string>(5, "")));
  // The second press finds Bunny unlocked. Its landing at place 0 also shows that the two locked
  // presses did not move the counter.
  Press(Button(node, "Sticker_Bunny"));
  EXPECT_EQ(Shown(*cup)[0], "Sticker_Bunny");
}

TEST_F(StickerTest, DuringTheTutorialTheStickerPanelShowsItsFirstStickerAndAPressPointsAtFinish) {
  // Must come before Panel(), so that the panel starts while the tutorial is running.
  FinishTutorial(false);
  // Gives the finish button a place of its own, so the last check can tell it from the first
  // sticker.
  finish->GetTransform().Position({900, 300, 0});
  platform::GameObject* node = Panel();
  EXPECT_EQ(node->GetComponent<Scrips::V2::GroupButtonSticker>()->panelIndex, 6);
  // The payload is the index of the chosen tab and must equal the panel's panelIndex, here 6.
  EventDispatcher::Instance().PostEvent(EventID::OnChooseButtonTutorial, int32_t{6});
  // Just past the 0.6 s that the hand waits before it appears.
  Seconds(0.65);
  ASSERT_TRUE(hand->ActiveSelf());
  EXPECT_EQ(HandPosition(), node->Child(0)->Child(0)->GetTransform().Position());
  // No frame runs after the press, so the hand has to move within the click itself.
  Press(Button(node, "Sticker_Star"));
  EXPECT_EQ(HandPosition(), finish->GetTransform().Position());
}

}  // namespace
}  // namespace drink_test
