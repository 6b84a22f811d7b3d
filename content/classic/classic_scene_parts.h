#pragma once
// The two halves of the classic scene and where they meet. The scene
// builder makes the world (camera, liquid, glasses, the three tap spawners,
// the catch areas) and the interface (faucets, side lists, buttons, panels),
// then puts the managers on and wires them to both. Pointers are valid only
// while the scene is being built.
#include <vector>

namespace platform {
class DropSpawner;
class GameObject;
}  // namespace platform

class GlassManager;
class Manager;
class UIManager;

namespace content::classic {

struct ClassicCatalogue;

inline constexpr const char* kClassicSceneName = "Classic";

struct ClassicWorld {
  platform::GameObject* root = nullptr;
  platform::GameObject* itemSpawnPos = nullptr;
  std::vector<platform::DropSpawner*> spawners;  // three, one per tap
  GlassManager* glasses = nullptr;
};

struct ClassicInterface {
  UIManager* ui = nullptr;
  platform::GameObject* popupOk = nullptr;
};

ClassicWorld BuildClassicWorld(platform::GameObject* sceneRoot, const ClassicCatalogue& data);
// `manager` is the object that will carry the Manager (the buttons call it).
ClassicInterface BuildClassicInterface(platform::GameObject* sceneRoot, const ClassicCatalogue& data,
                                       platform::GameObject* manager);

}  // namespace content::classic
