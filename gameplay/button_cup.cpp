#include "gameplay/button_cup.h"

#include "ads/ads_control.h"
#include "analytics/attribution_helper.h"
#include "collection/save_data.h"
#include "core/object_pooling.h"
#include "core/player_prefs_save.h"
#include "gameplay/game_play.h"
#include "gameplay/group_button_cup.h"
#include "gameplay/water_color.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/graphic.h"  // button.h needs it complete
#include "platform/ui/image.h"
#include "shell/guild.h"

namespace Scrips::V2 {

namespace {
void Show(platform::ui::Button* button, bool visible) {
  if (button) button->Owner()->SetActive(visible);
}
}  // namespace

void ButtonCup::Start() {
  if (platform::ui::Button* button = btnCup.Get()) button->OnClick().AddListener(*this, [this] { SpawnCup(id); });
  if (platform::ui::Image* image = icon.Get()) image->SetNativeSize();
}

void ButtonCup::Update() {
  platform::GameObject* mark = chosenMark.Get();
  if (!mark) return;
  const platform::GameObject* current = GroupButtonCup::Instance().CurrentCup();
  const bool chosen = current && current == cupObj.Get();
  if (mark->ActiveSelf() != chosen) mark->SetActive(chosen);
}

void ButtonCup::SpawnCup(const std::string&) {
  if (!GamePlay::Instance().IsStep1() || GamePlay::Instance().IsFinished()) return;
  if (!PassLock()) return;
  AttributionHelper::LogEvent("af_inters_ad_eligible");
  AdsControl::Instance().ShowInterstitial([self = platform::Handle<ButtonCup>(this)] {
    if (ButtonCup* b = self.Get()) b->ChooseCup();
  });
}

void ButtonCup::ChooseCup() {
  GamePlay& gamePlay = GamePlay::Instance();
  if (gamePlay.IsFinished()) return;  // its interstitial closed after Finish
  gamePlay.IsStep2(false);
  // The new cup starts empty: the liquid and the pieces leave the glass, so
  // the count of drops in it and the record start again too. Otherwise the
  // glass could never be drunk down to zero, and the record would replay
  // pours that were poured away.
  WaterColor::Instance().Renew();
  gamePlay.CountObjWater(0);
  ReturnToppingsToPool(gamePlay.TransToppingDrop());
  SaveData::Instance().ClearData();
  gamePlay.TurnOnEffectStar();
  Show(gamePlay.BtnRemove(), false);
  Show(gamePlay.BtnFinish(), false);
  if (platform::ui::Button* done = gamePlay.BtnDone(); done && !done->Owner()->ActiveSelf()) {
    Show(done, true);
    if (!PlayerPrefsSave::IsFinishTutorial()) Guild::Instance().TurnOnHandAt(*done->Owner());
  }
  GroupButtonCup& group = GroupButtonCup::Instance();
  if (!cupObj) {
    group.SpawnCup(id);
    cupObj = group.currentCup;
    RegisterWithGlassRegistry(cupObj.Get());
  } else {
    if (platform::GameObject* current = group.CurrentCup()) current->SetActive(false);
    cupObj->SetActive(true);
    group.currentCup = cupObj;
  }
  SaveData::Instance().infoCup.nameCup = id;
}

}  // namespace Scrips::V2
