/*
 * Rebuilds a strip of markers from a template, as children of this object. Each Initialize clears
 * the previous strip first, so calls do not add up.
 */
#include "game/screens/hud/segment_markers.h"

#include "engine/scene/instantiate.h"
#include "engine/ui/image.h"
#include "foundation/extensions/transform_extensions.h"

namespace Tollan {

void SegmentMarkers::Reflect(Type<SegmentMarkers>& type) {
    type.Field("markerTemplate", &SegmentMarkers::markerTemplate);
    type.Method("Initialize", &SegmentMarkers::Initialize);
    type.Method("Clear", &SegmentMarkers::Clear);
}

void SegmentMarkers::Initialize(int count) {
    Clear();
    // Only the image is disabled, so the object stays active. A count of 5 gives four visible
    // markers, and a count of 0 still makes this one.
    Instantiate(markerTemplate, GetTransform())->GetComponent<Image>()->SetEnabled(false);
    for (int made = 1; made < count; ++made) Instantiate(markerTemplate, GetTransform());
}

void SegmentMarkers::Clear() {
    Orvane::TransformExtensions::ClearChildren(GetTransform());
}

}  // namespace Tollan
