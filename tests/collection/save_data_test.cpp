/*
 * Tests the component that gathers one drink's pours, toppings, stickers and picture name in a
 * record in memory, then merges and caps the pours and writes the record out as JSON. The fixture
 * gives each test its own engine and keeper, and results are read from the record, the key store
 * or the stored files. Within a test the record is filled before it is recalculated or saved, and
 * pending file work is drained before a picture is read back.
 */
#include "collection/save_data.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/engine.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/render/png_codec.h"

namespace {

using platform::Color;
using Scrips::V2::SaveData;

class SaveDataTest : public ::testing::Test {
 protected:
  SaveDataTest() {
    // The level is shared by the whole process, so the destructor puts Info back for the tests
    // that follow.
    platform::Log::SetMinimumLevel(platform::LogLevel::Error);
    keeper = platform::GameObject::Create("SaveData")->AddComponent<SaveData>();
  }
  ~SaveDataTest() override { platform::Log::SetMinimumLevel(platform::LogLevel::Info); }
  // Saves the colour before its drop count, so both lists grow in step. `counts` must be at least
  // as long as `colours`, because it is read at the same index.
  void Pours(const std::vector<Color>& colours, const std::vector<int>& counts) {
    for (size_t i = 0; i < colours.size(); ++i) {
      keeper->SaveWaterColors(colours[i]);
      keeper->SaveDropUsed(counts[i]);
    }
  }
  platform::Engine engine;
  SaveData* keeper = nullptr;
};

const Color A{1, 0.4f, 0.6f, 1}, B{0.3f, 0.6f, 1, 1};

TEST_F(SaveDataTest, AKeeperIsTheOneInstanceAndSurvivesSceneLoads) {
  EXPECT_EQ(&SaveData::Instance(), keeper);
  EXPECT_TRUE(keeper->Owner()->SurvivesSceneLoads());
  auto* second = platform::GameObject::Create("SaveData 2")->AddComponent<SaveData>();
  // The frame lets the engine carry out the second object's destruction. `second` must not be
  // dereferenced after it.
  engine.RunFrames(1);
  EXPECT_EQ(&SaveData::Instance(), keeper);
  (void)second;
  EXPECT_EQ(platform::GameObject::Find("SaveData 2"), nullptr) << "a later keeper destroys its own object";
}

TEST_F(SaveDataTest, DropCountsAreStoredAsMagnitudesOfAtMostAHundred) {
  // 150 is cut to 100, -7 becomes 7, and 0 still takes a place in the list, so counts stay paired
  // with colours.
  for (int n : {30, 150, -7, 100, 0}) keeper->SaveDropUsed(n);
  EXPECT_EQ(keeper->infoCup.listDropUsed, (std::vector<int32_t>{30, 100, 7, 100, 0}));
}

TEST_F(SaveDataTest, FinishMergesNeighboursOnceAndCapsTheTotal) {
  struct Case {
    const char* what;
    std::vector<Color> colours;
    std::vector<int> counts;
    std::vector<Color> colours2;
    std::vector<int> counts2;
  };
  // Merging goes first and takes neighbours in pairs: 10, 20, 30 of one colour become 30, 30, not
  // 60. A merged pour holds at most 100, so 70 + 50 gives 100. The total is then held to 105: of
  // 60 and 60 the second keeps 45, and of three 50s the last keeps 5. After 100 and 5 nothing is
  // left, so the third pour loses its colour as well as its count.
  const Case cases[] = {
      {"three equal in a row", {A, A, A}, {10, 20, 30}, {A, A}, {30, 30}},
      {"not neighbours", {A, B, A}, {10, 20, 30}, {A, B, A}, {10, 20, 30}},
      {"a merge stops at 100", {A, A}, {70, 50}, {A}, {100}},
      {"cap shortens the last kept pour", {A, B}, {60, 60}, {A, B}, {60, 45}},
      {"cap drops the rest", {A, B, A}, {50, 50, 50}, {A, B, A}, {50, 50, 5}},
      {"exactly at the cap", {A, B}, {100, 5}, {A, B}, {100, 5}},
      // A pour into a full cup once stayed as a pour of no drops.
      {"a pour into a full cup is left out", {A, B, A}, {100, 5, 30}, {A, B}, {100, 5}},
      {"nearly equal colours merge", {A, Color{1, 0.4f, 0.6f + 5e-6f, 1}}, {10, 10}, {A}, {20}},
      {"no pours", {}, {}, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // One keeper serves the whole table, so without this the pours of earlier cases would pile up.
    keeper->ClearData();
    Pours(c.colours, c.counts);
    keeper->RecalculateAmountWater();
    EXPECT_EQ(keeper->infoCup.listWaterColors, c.colours2);
    EXPECT_EQ(keeper->infoCup.listDropUsed, std::vector<int32_t>(c.counts2.begin(), c.counts2.end()));
  }
}

TEST_F(SaveDataTest, TheStoredJsonHasTheSixKeysInOrderWithoutSpaces) {
  keeper->infoCup.nameCup = "CupClassic";
  Pours({{1, 0, 0, 1}}, {30});
  keeper->infoCup.avatar = "avatar_0.png";
  const std::string text = SaveData::ToJson(keeper->infoCup);
  EXPECT_EQ(text.find_first_of(" \n\t"), std::string::npos) << text;
  // ordered_json keeps keys in the order of the text; plain nlohmann::json would sort them and
  // hide a wrong order.
  const auto json = nlohmann::ordered_json::parse(text);
  std::vector<std::string> keys;
  for (const auto& [key, value] : json.items()) keys.push_back(key);
  EXPECT_EQ(keys, (std::vector<std::string>{"nameCup", "listWaterColors", "listDropUsed", "listToppings",
                                            "listStickers", "avatar"}));
  EXPECT_EQ(json, nlohmann::ordered_json::parse(
                      R"({"nameCup":"CupClassic","listWaterColors":[{"r":1,"g":0,"b":0,"a":1}],"listDropUsed":[30],)"
                      R"("listToppings":[],"listStickers":[],"avatar":"avatar_0.png"})"));
  std::vector<std::string> colourKeys;
  for (const auto& [key, value] : json["listWaterColors"][0].items()) colourKeys.push_back(key);
  EXPECT_EQ(colourKeys, (std::vector<std::string>{"r", "g", "b", "a"}));
  EXPECT_EQ(
      nlohmann::ordered_json::parse(SaveData::ToJson(SaveData::InfoCup{})),
      nlohmann::ordered_json::parse(
          R"({"nameCup":"","listWaterColors":[],"listDropUsed":[],"listToppings":[],"listStickers":[],"avatar":""})"));
  // Colours read back to the same 32-bit values.
  keeper->ClearData();
  // None of these four values has an exact binary form, so the digits written decide what is read
  // back.
  Pours({{0.1f, 0.42f, 1.f / 3, 0.7f}}, {5});
  SaveData::InfoCup back;
  ASSERT_TRUE(SaveData::FromJson(SaveData::ToJson(keeper->infoCup), back));
  EXPECT_EQ(back.listWaterColors, keeper->infoCup.listWaterColors);
}

TEST_F(SaveDataTest, RecordsAreNumberedFromZeroInTheStore) {
  EXPECT_FALSE(SaveData::LoadInfoCups(0).has_value()) << "no record written yet";
  EXPECT_FALSE(keeper->LoadAvatarInfoCups().has_value());
  keeper->infoCup.nameCup = "CupMug";
  keeper->infoCup.avatar = "avatar_3.png";
  Pours({A}, {30});
  keeper->SaveInfoCup();
  EXPECT_EQ(engine.Store().GetInt("cupIndex"), 1);
  EXPECT_EQ(engine.Store().GetString("AvatarCupData_0"), "avatar_3.png");
  keeper->infoCup.nameCup = "CupJar";
  // Nothing is cleared between the two saves, so the second record carries the first one's avatar
  // and the list below shows avatar_3.png twice.
  keeper->SaveInfoCup();
  EXPECT_EQ(engine.Store().GetInt("cupIndex"), 2);
  EXPECT_EQ(keeper->infoCup.nameCup, "CupJar") << "the record in memory stays for refills";
  EXPECT_EQ(SaveData::LoadInfoCups(0)->nameCup, "CupMug");
  EXPECT_EQ(SaveData::LoadInfoCups(1)->nameCup, "CupJar");
  EXPECT_EQ(*keeper->LoadAvatarInfoCups(), (std::vector<std::string>{"avatar_3.png", "avatar_3.png"}));
}

TEST_F(SaveDataTest, AbsentEmptyOrDamagedRecordsReadAsEmptyRecords) {
  // A count of 3 makes records 0 to 2 count as written. Record 0 has no text at all, and still
  // reads as an empty record rather than as no value.
  engine.Store().SetInt("cupIndex", 3);
  engine.Store().SetString("InfoCupData_1", "");
  engine.Store().SetString("InfoCupData_2", "{not json");
  for (int i : {0, 1, 2}) {
    auto cup = SaveData::LoadInfoCups(i);
    ASSERT_TRUE(cup.has_value()) << i;
    EXPECT_EQ(SaveData::ToJson(*cup), SaveData::ToJson(SaveData::InfoCup{})) << i;
  }
  // 4.6 rounds to 5, "x" is dropped, a numeric name leaves the default, and the unknown key is
  // ignored.
  engine.Store().SetString("InfoCupData_0", R"({"listDropUsed":[4.6,"x"],"nameCup":7,"extra":1})");
  auto partial = SaveData::LoadInfoCups(0);
  EXPECT_EQ(partial->listDropUsed, (std::vector<int32_t>{5})) << "any JSON number reads; other values are skipped";
  EXPECT_EQ(partial->nameCup, "");
}

TEST_F(SaveDataTest, ClearDataReplacesTheRecord) {
  keeper->infoCup.nameCup = "CupTall";
  Pours({A}, {4});
  keeper->SaveTopping("Topping/Pearl_1");
  keeper->SaveStickerLoadData("Star");
  keeper->ClearData();
  EXPECT_EQ(SaveData::ToJson(keeper->infoCup), SaveData::ToJson(SaveData::InfoCup{}));
  // The keeper has a topping list of its own beside the one in the record, so it is checked
  // separately.
  EXPECT_TRUE(keeper->listToppings.empty());
}

TEST_F(SaveDataTest, PicturesAreNumberedFromZeroEvenWithoutARenderer) {
  keeper->SaveAvatar();
  // The default of -1 tells a stored 0 from a missing key. Unlike cupIndex, which moves on to the
  // next free number, this holds the number last used.
  EXPECT_EQ(engine.Store().GetInt("avatarIndex", -1), 0);
  EXPECT_EQ(keeper->infoCup.avatar, "avatar_0.png");
  keeper->SaveAvatar();
  EXPECT_EQ(engine.Store().GetInt("avatarIndex", -1), 1);
  EXPECT_EQ(keeper->infoCup.avatar, "avatar_1.png");
}

TEST_F(SaveDataTest, APictureIsEncodedOffTheFrameAndReplacesAnOldFileWhole) {
  ASSERT_TRUE(engine.Files().WriteText("avatar_4.png", "an old picture"));
  keeper->avatarIndex = 4;
  platform::Image picture = platform::Image::Blank(32, 24, 3, 0);
  // A single marked pixel off the centre shows a flipped picture: turned upside down, row 5 of 24
  // would land on row 18.
  picture.SetPixel(3, 5, {1, 0, 0, 1});
  keeper->SaveTexture2DToFile(picture);
  EXPECT_EQ(keeper->infoCup.avatar, "avatar_4.png") << "the name is set at once";
  // Encoding and writing finish here; read earlier, the file could still hold the old text.
  engine.Files().Drain();
  const platform::Image back = platform::DecodePng(*engine.Files().Read("avatar_4.png"));
  ASSERT_EQ(back.width, 32);
  EXPECT_EQ(back.height, 24);
  EXPECT_EQ(back.GetPixel(3, 5), (Color{1, 0, 0, 1}));
  for (const auto& file : engine.Files().List()) EXPECT_EQ(file.name.find(".tmp"), std::string::npos) << file.name;

  // Nothing captured: a stale file under the new name must not pass for this drink.
  keeper->SaveTexture2DToFile(platform::Image{});
  EXPECT_FALSE(engine.Files().Exists("avatar_4.png"));
}

}  // namespace
