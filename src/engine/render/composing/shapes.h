#pragma once

#include "engine/render/composing/mesh_part.h"
#include "engine/render/composing/surface.h"

namespace Engine {

/// The part's own shape at its size, not yet placed or painted. Empty for a group.
Surface MakeShape(const MeshPart& part);

// Its two families.
Surface MakeRoundShape(const MeshPart& part);
Surface MakeExtrusion(const MeshPart& part);

}  // namespace Engine
