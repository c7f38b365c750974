#pragma once

#include "game/tollan.h"

namespace Tollan {

/// A strip of markers. The first only holds its place.
class SegmentMarkers : public Component {
public:
    static void Reflect(Type<SegmentMarkers>& type);

    void Initialize(int count);
    void Clear();

    Ref<SceneObject> markerTemplate;
};

}  // namespace Tollan
