#pragma once

#include "engine/animation/clip_track.h"
#include "engine/scene/transform.h"

namespace Engine {

/// One property of a live object, seen as a clip's four channels.
class AnimatedProperty {
public:
    /// Throws `ValueError` when there is no such property, or none that numbers can drive.
    AnimatedProperty(Transform& object, const ClipAddress& address);

    bool IsSameAs(const AnimatedProperty& other) const;

    /// The value that it had when it was found.
    const Vector4& Rest() const { return rest; }
    /// Sets the channels that are not 0 in `mask`. Does nothing once the object is gone.
    void Write(Vector4 value, Vector4 mask) const;

private:
    enum class Kind { Position, Rotation, Scale, Active, Field };

    Vector4 Read() const;
    void WriteField(Vector4 value) const;

    Kind kind = Kind::Field;
    Ref<Component> target;
    std::string field;
    Vector4 rest;
};

}  // namespace Engine
