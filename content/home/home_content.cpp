/*
 * Registers the home screen's settings defaults, pictures, templates and scene with one engine;
 * the demo cup and the scene look the pictures up by name when they are built.
 */
#include "content/home/home_content.h"

#include "content/home/home_art.h"
#include "content/home/home_scene.h"
#include "content/home/home_templates.h"
#include "notifications/notification_helper.h"
#include "platform/core/engine.h"
#include "platform/settings/settings.h"

namespace content {

void RegisterHome(platform::Engine& engine) {
  NotificationHelper::RegisterSettingsDefaults(platform::Settings::Of(engine));
  home::RegisterHomeArt(engine);
  home::RegisterCupDemoTemplate(engine);
  home::RegisterStarsPopupTemplate(engine);
  home::RegisterHomeScene(engine);
}

}  // namespace content
