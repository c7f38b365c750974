/*
 * Adds the types of the math tools to the reflection registry, grouped by topic and all under
 * `Module::Toolkit`. The function keeps no state and only lists types: a class with fields to
 * expose describes them in its own static `Reflect`, so a new field needs no change here, while a
 * new type does.
 */
#include "math/register_types.h"

#include "engine/reflect/registry.h"
#include "math/bezier/bezier_path.h"
#include "math/marching/marching_cubes_grid.h"
#include "math/marching/marching_cubes_grid_chunk.h"
#include "math/marching/marching_squares_depth.h"
#include "math/marching/marching_squares_grid_chunk.h"
#include "math/marching/marching_squares_labeling.h"
#include "math/physics/jellyfier.h"
#include "math/physics/rotator.h"
#include "math/physics/wind_zone_2d.h"
#include "math/rendering/animation_sprite_sheet_override.h"
#include "math/rendering/curved_line_renderer.h"
#include "math/rendering/line_smoother.h"
#include "math/rendering/metaball_blur.h"
#include "math/rendering/screenshot_region.h"

namespace Orvane {

// The using directives stay inside the body, so they shorten the names below without spilling
// these namespaces into the rest of `Orvane`.
void RegisterMathTypes() {
    using namespace Programming::MarchingCubes;
    using namespace Programming::MarchingSquares;
    using namespace PhysicsTools;
    using namespace Rendering;

    Registry::Add<BezierCurve::BezierPath>(Module::Toolkit);
    Registry::Add<MarchingCubesGrid, MarchingCubesGridChunk>(Module::Toolkit);
    Registry::Add<MarchingSquaresGrid, MarchingSquaresGridChunk, MarchingSquaresDepth,
                  MarchingSquaresLabeling>(Module::Toolkit);
    Registry::Add<Jellyfier, JellyToucher, Rotator, WindZone2D>(Module::Toolkit);
    Registry::Add<AnimationSpriteSheetOverride, CurvedLinePoint, CurvedLineRenderer, LineSmoother,
                  Metaballs::MetaballBlur, ScreenshotRegion>(Module::Toolkit);
}

}  // namespace Orvane
