#pragma once
// GameObject: a named node of a scene with a transform, children and
// components. The object owns its children and components; roots are owned
// by their scene (or by the engine once marked to survive scene loads).
//
// Rules:
// - Create objects with GameObject::Create; never delete them. Destroy() is
//   deferred to the end of the frame: callbacks, routines and timed calls of
//   a pending object or component stop at once, OnDisable / OnDestroy run at
//   the end of the frame and handles read as empty afterwards.
//   DestroyImmediate() is for scene teardown, singletons and tests.
// - Keep Handle<GameObject> / Handle<T> between objects, never raw pointers
//   that outlive the current call.
// - SetActive runs the activation or deactivation callbacks of the whole
//   subtree at once, in depth-first order, parent before children.
#include <memory>
#include <string>
#include <vector>

#include "platform/core/object.h"
#include "platform/core/transform.h"

namespace platform {

class Component;
class Scene;

class GameObject final : public Object {
 public:
  // Makes an active object under `parent`, or a root of the active scene.
  static GameObject* Create(const std::string& name, GameObject* parent = nullptr);
  ~GameObject() override;

  const std::string& Name() const { return name_; }
  void Name(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void Tag(std::string tag) { tag_ = std::move(tag); }
  bool CompareTag(const std::string& tag) const { return tag_ == tag; }
  int Layer() const { return layer_; }
  void Layer(int layer) { layer_ = layer; }

  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);

  Transform& GetTransform() { return transform_; }
  const Transform& GetTransform() const { return transform_; }

  GameObject* Parent() const { return parent_; }
  // Re-parents (nullptr: becomes a root of the scene it is in). With
  // keepWorld, the world position, rotation and scale are kept.
  void SetParent(GameObject* parent, bool keepWorld = true);
  size_t ChildCount() const { return children_.size(); }
  GameObject* Child(size_t index) const { return index < children_.size() ? children_[index].get() : nullptr; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  // A direct child by name, or a path "A/B/C" below this object; inactive included.
  GameObject* FindChild(const std::string& path) const;
  // "Root/Child/Leaf" from the scene root down to this object.
  std::string Path() const;

  template <class T, class... Args>
  T* AddComponent(Args&&... args) {
    auto component = std::make_unique<T>(std::forward<Args>(args)...);
    T* raw = component.get();
    Attach(std::move(component));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !IsComponentDestroyed(*c)) out.push_back(t);
    return out;
  }
  // Depth-first from this object; inactive objects only when asked.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_)
      if (T* t = GetComponent<T>()) return t;
    for (auto& child : children_)
      if (T* t = child->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->parent_)
      if (T* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components_; }

  // Survives scene loads; applies to the object's root.
  void DontDestroyOnLoad();
  bool SurvivesSceneLoads() const;
  bool IsDestroyPending() const { return destroyPending_; }

  static void Destroy(GameObject* object);
  static void Destroy(Component* component);
  static void DestroyImmediate(GameObject* object);
  static void DestroyImmediate(Component* component);

  // First active object with this name in any loaded scene, or nullptr.
  static GameObject* Find(const std::string& name);
  static GameObject* FindWithTag(const std::string& tag);

 private:
  friend class Engine;
  friend class Scene;
  friend class Lifecycle;

  explicit GameObject(std::string name);
  void Attach(std::unique_ptr<Component> component);
  static bool IsComponentDestroyed(const Component& c);
  void RefreshActiveInHierarchy();
  std::unique_ptr<GameObject> DetachFromParent();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (includeInactive || activeInHierarchy_)
      for (T* t : GetComponents<T>()) out.push_back(t);
    for (auto& child : children_) child->CollectInChildren<T>(out, includeInactive);
  }

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  bool activeSelf_ = true;
  bool activeInHierarchy_ = true;
  bool destroyPending_ = false;
  Transform transform_;
  GameObject* parent_ = nullptr;
  Scene* scene_ = nullptr;  // the scene whose root list holds this object's root
  std::vector<std::unique_ptr<GameObject>> children_;
  std::vector<std::unique_ptr<Component>> components_;
};

}  // namespace platform

#include "platform/core/component.h"
