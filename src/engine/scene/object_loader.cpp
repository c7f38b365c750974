/*
 * Builds object trees from data in two passes. AddRoot creates the objects, applies their own
 * properties and adds components, but only queues each component with its description. ReadFields
 * then empties the queue and reads the fields, when names can refer to objects created later in
 * the file. Top-level objects are held in `roots`, which serves the search for references and the
 * cleanup in the destructor. Errors are wrapped on the way out with the file, the object and the
 * member.
 */
#include "engine/scene/object_loader.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "engine/scene/data_file.h"
#include "engine/scene/layers.h"
#include "engine/scene/rect_transform.h"
#include "engine/scene/resources.h"
#include "engine/scene/template_store.h"
#include "engine/scene/world.h"

namespace Engine {
namespace {

void ApplyProperty(SceneObject& object, std::string_view key, const Value& value) {
    Transform& transform = object.GetTransform();
    if (key == "tag") return void(object.tag = value.AsText());
    if (key == "layer") return object.SetLayer(Layers::Get(value.AsText()));
    if (key == "active") return object.SetActive(value.AsBool());
    if (key == "position") return transform.SetLocalPosition(FromValue<Vector3>(value));
    if (key == "rotation") return transform.SetLocalRotation(FromValue<Quaternion>(value));
    if (key == "scale") return transform.SetLocalScale(FromValue<Vector3>(value));
    if (key == "rect") return ReadValue(object.GetRect(), value);
    throw ValueError("is no property of an object");
}

std::string NameIn(const Value& description) {
    std::string name;
    if (const Value* given = description.Find("name")) InMember("name", [&] { name = given->AsText(); });
    return name;
}

}  // namespace

ObjectLoader::~ObjectLoader() {
    for (Transform* root : roots) World::Delete(root->GetObject());
}

SceneObject& ObjectLoader::AddRoot(const Value& description) {
    SceneObject* root = nullptr;
    // There is no object to name yet, so an error here is reported for the file alone.
    About(nullptr, [&] { root = &Build(description, nullptr); });
    return *root;
}

void ObjectLoader::ReadFields() {
    for (const UnreadComponent& each : std::exchange(unread, {})) {
        Transform& transform = each.component->GetTransform();
        const Slot slot = SlotOf(*each.component);
        About(&transform, [&] {
            InMember(slot.type->ShortName(),
                     [&] { ReadTypedRecord(slot, *each.description, SceneResolver(transform, roots)); });
        });
    }
}

SceneObject& ObjectLoader::Build(const Value& description, Transform* parent) {
    SceneObject* object = nullptr;
    if (const Value* name = description.Find("template")) {
        InMember("template", [&] { object = &World::Copy(TemplateStore::GetFinished(name->AsText())); });
    } else {
        // The object is made before its members are applied, so whether it needs a rectangle must
        // be looked up ahead.
        object = &World::NewObject("", description.Find("rect") != nullptr, nullptr);
    }

    // The object gets an owner before anything is applied to it. If a later step throws, the
    // destructor still frees it, as a root or as part of a root's tree.
    if (parent) {
        World::Link(object->GetTransform(), parent, false);
    } else {
        roots.push_back(&object->GetTransform());
    }
    // Without a name in the description, a copy keeps the name it has from its template.
    if (std::string name = NameIn(description); !name.empty()) object->name = std::move(name);
    Apply(*object, description);
    return *object;
}

void ObjectLoader::Apply(SceneObject& object, const Value& description) {
    About(&object.GetTransform(), [&] {
        for (const auto& member : description.AsMap()) {
            const std::string& key = member.first;
            // Both were used before this point, to create or to find the object.
            if (key == "name" || key == "template") continue;
            InMember(key, [&] {
                if (key == "components") return ApplyComponents(object, member.second.AsList());
                if (key == "children") return ApplyChildren(object, member.second.AsList());
                ApplyProperty(object, key, member.second);
            });
        }
    });
}

void ObjectLoader::ApplyComponents(SceneObject& object, const Value::List& descriptions) {
    // Holds what the template brought along and no description has claimed yet.
    std::vector<Component*> inherited;
    for (const auto& component : object.Components()) inherited.push_back(component.get());

    for (const Value& description : descriptions) {
        const TypeInfo& type = Registry::Get(description.At("type").AsText());
        if (type.IsA(TypeOf<Transform>()))
            throw ValueError("a transform is given by \"position\" or \"rect\"");
        // The type must be exactly the same; a subclass does not match. As a match is then taken
        // off the list, two descriptions of one type on a template that has a single such
        // component change that one and add a second.
        const auto match =
            std::ranges::find(inherited, &type, [](Component* each) { return SlotOf(*each).type; });
        if (match == inherited.end()) {
            unread.push_back({&object.AddComponent(type), &description});
        } else {
            unread.push_back({*match, &description});
            inherited.erase(match);
        }
    }
}

void ObjectLoader::ApplyChildren(SceneObject& object, const Value::List& descriptions) {
    Transform& transform = object.GetTransform();
    // Counted before any child is added. With 2 inherited children, a new one gets index 2 and is
    // no match for a later plain name, so several new children may share a name.
    const int inheritedCount = transform.ChildCount();
    for (const Value& description : descriptions) {
        const std::string name = NameIn(description);
        const bool isPath = name.find('/') != std::string::npos;
        const Ref<Transform> match = name.empty() ? nullptr : transform.Find(name);
        // A path such as "Arm/Hand" reaches further down the tree, where a sibling index says
        // nothing about being inherited, so it is exempt from that test.
        if (match && (isPath || match->SiblingIndex() < inheritedCount)) {
            // A template can only be used to create an object, not to change one that exists.
            if (description.Find("template"))
                throw ValueError(fmt::format("the template has a \"{}\" already", name));
            Apply(match->GetObject(), description);
        } else if (isPath) {
            throw ValueError(fmt::format("there is no \"{}\" to change", name));
        } else {
            Build(description, &transform);
        }
    }
}

void ObjectLoader::About(const Transform* object, FunctionRef<void()> action) const {
    WhileLoading(object ? fmt::format("{}: {}", file, object->GetObject().Describe()) : file, action);
}

}  // namespace Engine
