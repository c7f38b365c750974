#pragma once

#include <fmt/format.h>

#include "bench/figure.h"
#include "engine/core/time.h"
#include "engine/physics/contact_listener.h"
#include "engine/physics/physics.h"
#include "support/engine_test.h"

namespace Engine {

inline constexpr float NOT_A_NUMBER = std::numeric_limits<float>::quiet_NaN();

/// Writes down the contacts that it hears of, as in "enter Ball".
struct ContactLog : Component, ContactListener {
    void OnTriggerEnter(Collider& other) override {
        Note("enter", other);
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(Collider& other) override { Note("exit", other); }
    void OnCollisionEnter(const Collision& collision) override {
        Note("hit", *collision.collider);
        lastHit = collision;
    }
    void OnCollisionExit(const Collision& collision) override { Note("part", *collision.collider); }

    void Note(const std::string& what, const Collider& other) {
        lines.push_back(what + " " + other.GetObject().name);
    }
    std::vector<std::string> Take() { return std::exchange(lines, {}); }

    std::vector<std::string> lines;
    Collision lastHit;
    std::function<void(Collider&)> onEnter;
};

class PhysicsTest : public EngineTest {
protected:
    /// An object with these components, given as the inside of a JSON list.
    SceneObject& Add(const std::string& name, Vector3 position, const std::string& components) {
        SceneObject& object =
            *Spawn(fmt::format(R"({{"name": "{}", "components": [{}]}})", name, components));
        object.GetTransform().SetPosition(position);
        return object;
    }

    /// A dynamic sphere of radius 0.5.
    Rigidbody& AddBall(Vector3 position, const std::string& name = "Ball") {
        return *Add(name, position, R"({"type": "Rigidbody"}, {"type": "SphereCollider"})")
                    .GetComponent<Rigidbody>();
    }

    static Vector3 PositionOf(const Component& component) { return component.GetTransform().Position(); }

    /// Frames are shorter than steps, so this runs one step or two.
    void RunStep() { RunFrames(2); }
};

}  // namespace Engine
