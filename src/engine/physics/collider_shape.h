#pragma once

#include <variant>

#include "engine/core/vector.h"

namespace Engine {

class Mesh;

struct BoxShape {
    Vector3 size;
};

/// All that is within `radius` of a line along one axis. With no length it is a sphere.
struct CapsuleShape {
    float radius = 0.0f;
    float length = 0.0f;
    int axis = 1;
};

struct MeshShape {
    const Mesh* mesh = nullptr;
    Vector3 scale;
};

/// A collider's form around its centre, in world units.
using ColliderShape = std::variant<BoxShape, CapsuleShape, MeshShape>;

}  // namespace Engine
