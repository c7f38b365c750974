#pragma once

#include <string>
#include <vector>

#include "engine/reflect/value.h"
#include "engine/scene/transform.h"

namespace Engine {

/// Builds the objects that one data file describes, outside the scene. What is wrong throws `LoadError`.
/// The descriptions must outlive the loader, which frees its objects unless they are taken.
class ObjectLoader {
public:
    explicit ObjectLoader(std::string file) : file(std::move(file)) {}
    ObjectLoader(const ObjectLoader&) = delete;
    ~ObjectLoader();

    /// First pass: makes a top-level object with its children and their components.
    SceneObject& AddRoot(const Value& description);
    /// Second pass: sets the components' fields, now that every reference has something to find.
    void ReadFields();
    std::vector<Transform*> TakeRoots() { return std::exchange(roots, {}); }

private:
    struct UnreadComponent {
        Component* component;
        const Value* description;
    };

    SceneObject& Build(const Value& description, Transform* parent);
    void Apply(SceneObject& object, const Value& description);
    void ApplyComponents(SceneObject& object, const Value::List& descriptions);
    void ApplyChildren(SceneObject& object, const Value::List& descriptions);
    /// Runs `action`, and turns what it throws into a `LoadError` about `object`.
    void About(const Transform* object, FunctionRef<void()> action) const;

    std::string file;
    std::vector<Transform*> roots;
    std::vector<UnreadComponent> unread;
};

}  // namespace Engine
