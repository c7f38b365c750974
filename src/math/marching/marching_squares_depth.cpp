/*
 * Registers the slab's depth vector, back-face switch and wall material with the reflection
 * system, on top of what the add-on base registers.
 */
#include "math/marching/marching_squares_depth.h"

namespace Orvane::Programming::MarchingSquares {

void MarchingSquaresDepth::Reflect(Type<MarchingSquaresDepth>& type) {
    type.Base<MarchingSquaresComponent>();
    type.Field("m_DepthVector", &MarchingSquaresDepth::m_DepthVector);
    type.Field("m_BackFaces", &MarchingSquaresDepth::m_BackFaces);
    type.Field("m_DepthMaterial", &MarchingSquaresDepth::m_DepthMaterial);
}

}  // namespace Orvane::Programming::MarchingSquares
