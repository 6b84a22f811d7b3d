// The lab screen end to end on the simulated SDKs: the tiles load, are lent
// to the item grid, drawn among the item buttons, and go home on ReturnHome.
// Pictures go to FIZZMUG_SCREENSHOT_DIR when it is set, to look at them.
#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <filesystem>

#include "ads/add_native_control.h"
#include "content/native/native_content.h"
#include "core/event_dispatcher.h"
#include "platform/core/engine.h"
#include "platform/render/render_system.h"
#include "platform/script/state_dump.h"
#include "platform/sdk/sdk_services.h"
#include "platform/settings/settings.h"
#include "platform/ui/ui_event_system.h"
#include "tests/support/gl_required.h"
#include "tests/support/picture_run.h"

namespace native_testing {
namespace {

// Pixels close to the tiles' golden rim.
int RimPixels(const platform::Image& picture) {
  int count = 0;
  for (int y = 0; y < picture.height; ++y)
    for (int x = 0; x < picture.width; ++x) {
      const platform::Color c = picture.GetPixel(x, y);
      if (std::abs(c.r - 0.98f) + std::abs(c.g - 0.78f) + std::abs(c.b - 0.45f) < 0.08f) ++count;
    }
  return count;
}

TEST(NativeAdsLabScreenshotTest, TilesAreDrawnAmongTheItemButtonsAndGoHomeOnReturnHome) {
  platform::Engine engine;
  platform::RenderSystem& renderer = test_support::InstallPhoneRenderer(engine);
  FIZZMUG_SKIP_WITHOUT_GL(renderer.CanDraw());
  platform::ui::UiEventSystem::Install(engine);
  platform::Settings::Of(engine).Set("sdk.mobileAds.native.failureRate", 0.0);  // every tile fills
  EventDispatcher::Instance();
  content::RegisterNativeAds(engine);
  platform::sdk::SdkServices::Of(engine).MobileAds().Initialize({});  // as the consent step does
  platform::script::StateDump dump(engine);
  content::AddNativeAdsDumpSections(dump);

  ASSERT_TRUE(engine.LoadSceneNow(content::kNativeAdsLabScene));
  engine.RunSeconds(2);
  const auto state = dump.Build()["nativeAds"];
  ASSERT_EQ(state["slots"].size(), 3u);
  for (const auto& slot : state["slots"]) EXPECT_EQ(slot["shown"], true) << slot.dump();
  EXPECT_EQ(state["isLoadedAll"], true);
  int lent = 0;
  for (const auto& tile : state["tiles"]) {
    if (tile["parent"] == "Content") ++lent;
    EXPECT_EQ(tile["scale"], 1.0) << tile.dump();
  }
  EXPECT_EQ(lent, 3);

  const std::filesystem::path out = test_support::PictureFolder("fizzmug_native");
  ASSERT_TRUE(renderer.Screenshot((out / "native_ads_lab.png").string()));
  const int drawnRim = RimPixels(renderer.CaptureScreen());
  EXPECT_GT(drawnRim, 400) << "three tile cards on screen";

  EventDispatcher::Instance().PostEvent(EventID::ReturnHome);
  engine.RunFrames(2);
  ASSERT_TRUE(renderer.Screenshot((out / "native_ads_lab_returned.png").string()));
  EXPECT_LT(RimPixels(renderer.CaptureScreen()), drawnRim / 20) << "the tiles went home";
  const auto after = dump.Build()["nativeAds"];
  for (const auto& tile : after["tiles"]) EXPECT_EQ(tile["home"], true);
}

}  // namespace
}  // namespace native_testing
