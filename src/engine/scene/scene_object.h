#pragma once

#include <list>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/function_ref.h"
#include "engine/core/ref.h"

namespace Engine {

template <class T>
class Type;
class TypeInfo;
template <class T>
const TypeInfo& TypeOf();
class Component;
class RectTransform;
class Transform;

/// Whether a search looks at inactive objects too.
enum class Inactive { Skip, Include };

/// A named thing in the scene: a transform and any number of other components. The scene owns it.
class SceneObject final : public Object {
public:
    static void Reflect(Type<SceneObject>& type);

    /// A new, active object at the origin of `parent`, or at the top of the scene.
    static SceneObject& Create(std::string name, const Ref<Transform>& parent = {});
    /// The same with a `RectTransform`, for the UI.
    static SceneObject& CreateRect(std::string name, const Ref<Transform>& parent = {});

    ~SceneObject() override;

    Transform& GetTransform() const { return *transform; }
    /// Throws when the transform is no rectangle.
    RectTransform& GetRect() const;
    /// The path, as in "/Level/Segment/End".
    std::string Describe() const override;

    bool ActiveSelf() const { return activeSelf; }
    /// Whether it and everything above it is active. Never true in a template.
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    void SetActive(bool active);

    int Layer() const { return layer; }
    /// Throws for a number outside 0..31. See `Layers`.
    void SetLayer(int newLayer);

    /// Destroys it with all below it at the end of the frame in which `delay` scaled seconds have passed.
    void Destroy(float delay = 0.0f);
    /// Lets a top-level object outlive its scene.
    void KeepAcrossScenes() { keptAcrossScenes = true; }

    /// On an active object, `Awake` and `OnEnable` have run when this returns.
    template <class T>
    T& AddComponent() {
        return static_cast<T&>(Adopt(std::make_unique<T>()));
    }
    Component& AddComponent(const TypeInfo& type);

    /// In the order added, the transform first.
    const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

    // In the searches, `T` is a component class or an interface. They include this object itself.

    template <class T>
    Ref<T> GetComponent() const {
        return FirstIn<T>(Scope::Self, Inactive::Include);
    }
    Ref<Component> GetComponent(const TypeInfo& type) const;
    template <class T>
    std::vector<Ref<T>> GetComponents() const {
        return AllIn<T>(Scope::Self, Inactive::Include);
    }
    /// The nearest, active or not.
    template <class T>
    Ref<T> GetComponentInParent() const {
        return FirstIn<T>(Scope::Above, Inactive::Include);
    }
    /// Depth first.
    template <class T>
    Ref<T> GetComponentInChildren(Inactive inactive = Inactive::Skip) const {
        return FirstIn<T>(Scope::Below, inactive);
    }
    template <class T>
    std::vector<Ref<T>> GetComponentsInChildren(Inactive inactive = Inactive::Skip) const {
        return AllIn<T>(Scope::Below, inactive);
    }

    std::string name;
    std::string tag;

private:
    friend class LifeCycle;
    friend class World;

    enum class Scope { Self, Above, Below };

    SceneObject(std::string name, std::unique_ptr<Transform> transform);

    Component& Adopt(std::unique_ptr<Component> component);
    /// Offers components to `accept` until it takes one, and tells whether it did.
    bool Search(Scope scope, Inactive inactive, FunctionRef<bool(Component*)> accept) const;

    template <class T>
    Ref<T> FirstIn(Scope scope, Inactive inactive) const {
        T* found = nullptr;
        Search(scope, inactive,
               [&](auto* component) { return (found = dynamic_cast<T*>(component)) != nullptr; });
        return found;
    }
    template <class T>
    std::vector<Ref<T>> AllIn(Scope scope, Inactive inactive) const {
        std::vector<Ref<T>> found;
        Search(scope, inactive, [&](auto* component) {
            if (T* match = dynamic_cast<T*>(component)) found.emplace_back(match);
            return false;
        });
        return found;
    }

    std::vector<std::unique_ptr<Component>> components;
    Transform* transform;
    std::list<std::unique_ptr<SceneObject>>::iterator place;  ///< In the world's list of all objects.
    int layer = 0;
    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool inScene = false;  ///< For a top-level object: false in a template or while it is being built.
    bool keptAcrossScenes = false;
};

}  // namespace Engine
