// The three tiles: owned by the persistent AddNativeControl at scale 0, lent
// to a GroupNativeAds that places them among its buttons, taken back on
// ReturnHome, and lent again to the next grid; the grid's left padding
// centres four columns.
#include <gtest/gtest.h>

#include "ads/add_native_control.h"
#include "ads/button_ads_native.h"
#include "ads/group_native_ads.h"
#include "ads/native_ads_loader.h"
#include "content/native/native_content.h"
#include "native_ads_fixture.h"
#include "platform/ui/grid_layout_group.h"
#include "platform/ui/scroll_rect.h"

namespace native_testing {
namespace {

using platform::GameObject;
using Scrips::V2::AddNativeControl;
using Scrips::V2::GroupNativeAds;
using Names = std::vector<std::string>;

// Builds grids and the holder, and keeps handles to the tiles in their first order, so that a test
// can say which tile went where.
class NativeTilesTest : public NativeAdsTest {
 protected:
  struct Grid {
    GameObject* object = nullptr;
    GroupNativeAds* group = nullptr;
  };

  // A grid of `buttons` item buttons carrying a GroupNativeAds.
  Grid MakeGrid(int buttons, std::vector<int> places, size_t tileCount, bool isAddNative = false) {
    // The component must not wake before its lists and references are filled in below.
    platform::Engine::ConstructionScope scope(engine);
    Grid grid;
    grid.object = GameObject::Create("Grid");
    grid.object->AddComponent<platform::ui::RectTransform>()->SizeDelta({1000, 1200});
    auto* layout = grid.object->AddComponent<platform::ui::GridLayoutGroup>();
    layout->CellSize({200, 200});
    layout->Spacing({20, 20});
    // Left, right, top, bottom. The left value of 5 differs from the 70 that centring gives at
    // this width, so a test can see whether the padding was recalculated.
    layout->Padding({5, 6, 7, 8});
    for (int i = 0; i < buttons; ++i)
      GameObject::Create("Item" + std::to_string(i), grid.object)->AddComponent<platform::ui::RectTransform>();
    grid.group = grid.object->AddComponent<GroupNativeAds>();
    grid.group->grNativeAdsNumbers = std::move(places);
    // Empty handles: the length alone says how many tiles the grid wants, and lending fills them
    // in.
    grid.group->grTransNativeAds.resize(tileCount);
    grid.group->layoutButton = layout;
    grid.group->rectGroup = grid.object->GetComponent<platform::ui::RectTransform>();
    grid.group->_isAddNative = isAddNative;
    return grid;
  }

  static Names ChildNames(const GameObject& parent) {
    Names names;
    for (size_t i = 0; i < parent.ChildCount(); ++i) names.push_back(parent.Child(i)->Name());
    return names;
  }

  // The holder as the game builds it, with its three tiles.
  GameObject* Holder() {
    GameObject* holder = content::CreateNativeAdsHolder(engine);
    // Appends to `tiles`, so this is to be called once per test; a second call would leave six
    // entries where ExpectHome looks at the first three.
    for (size_t i = 0; i < 3; ++i) tiles.push_back(holder->Child(i));
    return holder;
  }

  static void ExpectHome(const GameObject& holder, const std::vector<platform::Handle<GameObject>>& tiles) {
    // Ends this helper alone when it fails; the calling test goes on.
    ASSERT_EQ(holder.ChildCount(), 3u);
    for (size_t i = 0; i < 3; ++i) {
      SCOPED_TRACE("tile " + std::to_string(i));
      EXPECT_EQ(holder.Child(i), tiles[i].Get()) << "back in their first order";
      EXPECT_EQ(tiles[i]->GetTransform().LocalScale().x, 0.f);
      EXPECT_EQ(tiles[i]->GetTransform().LocalScale().y, 0.f);
      EXPECT_TRUE(tiles[i]->ActiveSelf()) << "home tiles stay active, only invisible";
    }
  }

  std::vector<platform::Handle<GameObject>> tiles;
};

TEST_F(NativeTilesTest, TheHolderHasThreeInvisibleTilesBoundToTheConfiguredAdUnits) {
  GameObject* holder = Holder();
  ExpectHome(*holder, tiles);
  EXPECT_TRUE(holder->SurvivesSceneLoads());
  EXPECT_EQ(AddNativeControl::Instance(), holder->GetComponent<AddNativeControl>());
  const auto* loader = holder->GetComponent<NativeAdsLoader>();
  ASSERT_NE(loader, nullptr);
  ASSERT_EQ(loader->InfoNatives().size(), 3u);
  for (size_t i = 0; i < 3; ++i) {
    const InfoNative& slot = loader->InfoNatives()[i];
    // The ids count from 1 while the slots count from 0.
    EXPECT_EQ(slot.IdNative, "sim-native-ad-unit-" + std::to_string(i + 1));
    EXPECT_EQ(tiles[i]->GetComponent<Scrips::V2::ButtonAdsNative>()->InfoNative().IdNative, slot.IdNative);
    EXPECT_FALSE(slot.InfoNativeItem.ObjNativeAds->ActiveSelf()) << "the card waits for its ad";
  }

  // A second holder (a scene bringing its own) removes itself.
  GameObject* second = content::CreateNativeAdsHolder(engine);
  // A handle can be asked whether its object still lives; the plain pointer would dangle after the
  // removal.
  platform::Handle<GameObject> secondHandle(second);
  engine.RunFrames(1);
  EXPECT_FALSE(secondHandle.IsAlive());
  EXPECT_EQ(AddNativeControl::Instance(), holder->GetComponent<AddNativeControl>());
}

// Steps through lending one frame at a time, since taking the tiles and placing them happen in
// different frames.
TEST_F(NativeTilesTest, AGridBorrowsTheTilesPlacesThemAndGivesThemBackOnReturnHome) {
  GameObject* holder = Holder();
  // Places count from 1 and are positions in the finished row, with the tiles included: five
  // buttons and three tiles fill places 1 to 8.
  Grid grid = MakeGrid(5, {3, 6, 8}, 3);
  engine.RunFrames(1);  // starts; waits a frame
  EXPECT_EQ(holder->ChildCount(), 3u);
  engine.RunFrames(1);  // lends, last tile first, then waits a frame
  EXPECT_EQ(holder->ChildCount(), 0u);
  EXPECT_EQ(ChildNames(*grid.object),
            (Names{"Item0", "Item1", "Item2", "Item3", "Item4", "NativeTile2", "NativeTile1", "NativeTile0"}));
  engine.RunFrames(1);  // places
  // Tile 0 stands third, tile 1 sixth and tile 2 eighth. Placing them in rising order keeps each
  // one from being pushed along by a later one.
  EXPECT_EQ(ChildNames(*grid.object),
            (Names{"Item0", "Item1", "NativeTile0", "Item2", "Item3", "NativeTile1", "Item4", "NativeTile2"}));
  for (size_t i = 0; i < 3; ++i) {
    EXPECT_EQ(grid.group->grTransNativeAds[i], tiles[i]);
    EXPECT_EQ(tiles[i]->GetTransform().LocalScale().x, 1.f);
    EXPECT_TRUE(tiles[i]->ActiveSelf());
  }

  EventDispatcher::Instance().PostEvent(EventID::ReturnHome);
  // No frame runs after the event, so the tiles are back before PostEvent returns.
  ExpectHome(*holder, tiles);
  EXPECT_EQ(ChildNames(*grid.object), (Names{"Item0", "Item1", "Item2", "Item3", "Item4"}));

  // The next screen's grid gets them again.
  GameObject::DestroyImmediate(grid.object);
  // With two buttons, places 1, 2 and 4 put two tiles in front of the first button and one between
  // the two.
  Grid next = MakeGrid(2, {1, 2, 4}, 3);
  engine.RunFrames(3);
  EXPECT_EQ(ChildNames(*next.object), (Names{"NativeTile0", "NativeTile1", "Item0", "NativeTile2", "Item1"}));
  EXPECT_EQ(holder->ChildCount(), 0u);
  EventDispatcher::Instance().PostEvent(EventID::ReturnHome);
  ExpectHome(*holder, tiles);
}

// A grid takes tiles if it has as many places as tile entries, at least one, and is not marked. In
// the other cases the holder must be left as it was.
TEST_F(NativeTilesTest, AGridWhoseArraysDoNotMatchOrThatIsMarkedTakesNoTiles) {
  struct Case {
    const char* name;
    std::vector<int> places;
    size_t tiles;
    bool isAddNative;
    bool padded;  // CalculateContent still ran
  };
  const Case cases[] = {
      {"more tiles than places", {3, 6}, 3, false, false},
      {"more places than tiles", {3, 6, 8}, 2, false, false},
      {"no tiles", {}, 0, false, false},
      {"marked as taking none", {3, 6, 8}, 3, true, true},
  };
  GameObject* holder = Holder();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Grid grid = MakeGrid(4, c.places, c.tiles, c.isAddNative);
    engine.RunFrames(4);
    ExpectHome(*holder, tiles);
    EXPECT_EQ(grid.object->ChildCount(), 4u);
    // (1000 - 4 x 200 - 3 x 20) / 2 = 70 where the padding was recalculated, otherwise the 5 from
    // MakeGrid.
    EXPECT_EQ(grid.group->layoutButton->Padding().left, c.padded ? 70 : 5);
    // Posted although this grid holds nothing, to show that giving back nothing leaves the tiles
    // alone.
    EventDispatcher::Instance().PostEvent(EventID::ReturnHome);
    ExpectHome(*holder, tiles);
    GameObject::DestroyImmediate(grid.object);
  }
}

TEST_F(NativeTilesTest, ShorterTileListsGetThatManyTilesAndAMissingTileIsLeftEmpty) {
  GameObject* holder = Holder();
  // Two entries take tiles 0 and 1, so tile 2 stays with the holder.
  Grid two = MakeGrid(3, {2, 4}, 2);
  engine.RunFrames(3);
  EXPECT_EQ(ChildNames(*two.object), (Names{"Item0", "NativeTile0", "Item1", "NativeTile1", "Item2"}));
  EXPECT_EQ(ChildNames(*holder), (Names{"NativeTile2"}));

  // A second grid on the same screen finds only one tile at home.
  Grid late = MakeGrid(1, {1, 2, 3}, 3);
  engine.RunFrames(3);
  // Tiles are taken by their current position under the holder, not by their number, so tile 2
  // lands in entry 0 and gets place 1.
  EXPECT_EQ(late.group->grTransNativeAds[0], tiles[2]) << "child 0 of the holder is the one left";
  EXPECT_FALSE(late.group->grTransNativeAds[1].IsSet());
  EXPECT_FALSE(late.group->grTransNativeAds[2].IsSet());
  EXPECT_EQ(ChildNames(*late.object), (Names{"NativeTile2", "Item0"}));

  // Both give back what they hold; every tile is home and invisible.
  EventDispatcher::Instance().PostEvent(EventID::ReturnHome);
  // Checks the count and the parent but not the order, unlike ExpectHome, since two grids give
  // tiles back here.
  ASSERT_EQ(holder->ChildCount(), 3u);
  for (const auto& tile : tiles) {
    EXPECT_EQ(tile->Parent(), holder);
    EXPECT_EQ(tile->GetTransform().LocalScale().x, 0.f);
  }
}

TEST_F(NativeTilesTest, TheLeftPaddingCentresFourColumnsInTheGroupsWidth) {
  struct Case {
    float width, cell, spacing;
    float alignLeft;
    int padding;
  };
  const Case cases[] = {
      {1000, 200, 20, 70, 70},      // (1000 - 800 - 60) x 0.5
      {1001, 200, 20, 70.5f, 70},   // truncated
      {1080, 230, 26, 41, 41},      // the option panels' cells
      {799, 200, 20, -30.5f, -30},  // too narrow: truncated towards zero
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.width);
    // No places and no tiles: the width rule is called directly and needs neither the holder nor a
    // frame.
    Grid grid = MakeGrid(2, {}, 0);
    grid.group->rectGroup->SizeDelta({c.width, 500});
    grid.group->layoutButton->CellSize({c.cell, c.cell});
    // The vertical spacing is 9 in each case, so a calculation that used the wrong axis would miss
    // the expected value.
    grid.group->layoutButton->Spacing({c.spacing, 9});
    EXPECT_FLOAT_EQ(grid.group->AlignLeft(), c.alignLeft);
    grid.group->CalculateContent();
    // The whole offset is compared, so the right, top and bottom padding must come through
    // unchanged.
    EXPECT_EQ(grid.group->layoutButton->Padding(), (platform::ui::RectOffset{c.padding, 6, 7, 8}));
    GameObject::DestroyImmediate(grid.object);
  }
}

TEST_F(NativeTilesTest, ArrangingScrollsTheListToTheTop) {
  Holder();
  Grid grid = MakeGrid(12, {3, 6, 8}, 3);
  platform::GameObject* view = GameObject::Create("View");
  view->AddComponent<platform::ui::RectTransform>()->SizeDelta({1000, 300});
  grid.object->SetParent(view, false);
  auto* rect = grid.object->GetComponent<platform::ui::RectTransform>();
  // Anchored to both sides at the top, so a width of 0 in SizeDelta means as wide as the view. The
  // height of 2000 against the view's 300 leaves room to scroll.
  rect->Anchors({0, 1}, {1, 1});
  rect->Pivot({0.5f, 1});
  rect->SizeDelta({0, 2000});
  auto* scroll = view->AddComponent<platform::ui::ScrollRect>();
  scroll->Content(rect);
  scroll->Horizontal(false);
  grid.group->scroll = scroll;
  // 0 is the bottom of the list and 1 the top.
  scroll->VerticalNormalizedPosition(0);
  // Makes sure the list really left the top; otherwise the last check would pass without any
  // scrolling.
  ASSERT_LT(scroll->VerticalNormalizedPosition(), 0.5f);
  engine.RunFrames(3);
  EXPECT_FLOAT_EQ(scroll->VerticalNormalizedPosition(), 1.f);
}

TEST_F(NativeTilesTest, TheGridHookCentresAnOptionPanelAndPlacesTheTilesAfterItsFirstButton) {
  // Open for the whole test, and no frame is run: what is checked is how the hook fills in the
  // group, not the lending.
  platform::Engine::ConstructionScope scope(engine);
  GameObject* content = GameObject::Create("Content");
  content->AddComponent<platform::ui::RectTransform>();
  auto* layout = content->AddComponent<platform::ui::GridLayoutGroup>();
  layout->Alignment(platform::ui::ChildAlignment::UpperCenter);
  GroupNativeAds* group = content::AttachNativeAdsGroup(content);
  ASSERT_NE(group, nullptr);
  EXPECT_EQ(group->grNativeAdsNumbers, content::kPanelNativePlaces);
  EXPECT_EQ(group->grTransNativeAds.size(), 3u);
  EXPECT_EQ(group->layoutButton.Get(), layout);
  EXPECT_EQ(group->rectGroup.Get(), content->GetComponent<platform::ui::RectTransform>());
  // Changed from UpperCenter by the hook. The centring comes from the left padding, which would be
  // added to a second centring by the layout.
  EXPECT_EQ(layout->Alignment(), platform::ui::ChildAlignment::UpperLeft);
  for (int place : content::kPanelNativePlaces) EXPECT_GT(place, 1) << "the first button keeps its place";
  // Four places are cut to the first three, matching the three tile entries; lists of different
  // length would make the grid take no tiles.
  EXPECT_EQ(content::AttachNativeAdsGroup(content, {2, 3, 4, 5})->grNativeAdsNumbers, (std::vector<int>{2, 3, 4}));
  EXPECT_EQ(content::AttachNativeAdsGroup(nullptr), nullptr);
}

}  // namespace
}  // namespace native_testing
