#pragma once
// The drink-making scene's parts from the decorating step on.
//
// The "GamePlay" scene builder (scene.cpp) makes the cameras, the
// cup holder, the topping holders, the tap pile and the canvases, then calls
// AddSceneParts once with the anchors below, so the toppings, stickers,
// fill check, end popup and tilt-to-drink parts hang themselves on the same
// objects. Every cup body template calls AddCupParts once, after its
// glass, colliders, sticker places and buoyancy object exist, so the cup's
// own drink components (sticker places, buoyancy link) are added by the code
// that owns them.
//
// All pointers are to objects of the scene (or template) being built; they
// are valid only during the call. Nothing here is optional: a builder fills
// every field.
#include <array>

namespace platform {
class Engine;
class GameObject;
}  // namespace platform

namespace content::gameplay {

struct SceneAnchors {
  platform::GameObject* sceneRoot = nullptr;          // "GamePlay": root of everything in the scene
  platform::GameObject* gameplayRoot = nullptr;       // world-space gameplay objects (cup, liquid, holders)
  platform::GameObject* gamePlay = nullptr;           // the object carrying the GamePlay controller
  platform::GameObject* canvas = nullptr;             // root UI canvas (buttons, hints, menu)
  platform::GameObject* bottomMenu = nullptr;         // "objCanvasMenu": the option menu with the paged panels
  platform::GameObject* transUIMenu = nullptr;        // the menu rectangle that slides away at Finish
  platform::GameObject* transToppingDrop = nullptr;   // parent of every topping piece in the cup
  platform::GameObject* transToppingSpawn = nullptr;  // release point above the cup
  platform::GameObject* transCupSpawn = nullptr;      // parent of the cup bodies
  platform::GameObject* cameraRig = nullptr;          // "transGeneralCam"
  platform::GameObject* mainCamera = nullptr;         // "mainCam", tagged MainCamera
  platform::GameObject* liquidCamera = nullptr;       // "waterCam"
  platform::GameObject* tapPile = nullptr;            // the WaterColor controller's object (moves in and out)
  platform::GameObject* liquidSpawner = nullptr;      // child of the pile carrying the DropSpawner
  platform::GameObject* fillLine = nullptr;           // trigger area at the fill line (for CheckWin)
  platform::GameObject* refillCatch = nullptr;        // catch area tagged "Refill_water"
  platform::GameObject* refillCatch2 = nullptr;       // catch area tagged "Refill_water2"
  platform::GameObject* popupLayer = nullptr;         // in-scene layer for popups above the menu
};

inline constexpr int kStickerPlaces = 5;

struct CupAnchors {
  platform::GameObject* cupBody = nullptr;   // the template's root (named like the cup item)
  platform::GameObject* buoyancy = nullptr;  // the object carrying the cup's BuoyancyEffector2D
  // Each place carries an empty SpriteRenderer, in filling order.
  std::array<platform::GameObject*, kStickerPlaces> stickerPlaces{};
  float fillLineHeight = 0;  // local height of the fill line in the body
};

void AddSceneParts(SceneAnchors& anchors);
void AddCupParts(CupAnchors& anchors);

}  // namespace content::gameplay
