#pragma once

#include "engine/scene/rect_transform.h"
#include "foundation/orvane.h"

namespace Orvane::UI::TimelineAnimations {

/// A rectangle's home: how it lay when a clip first moved or resized it.
class UTAPositionStorer : public Component {
public:
    static void Reflect(Type<UTAPositionStorer>& type);

    Vector2 StoredPosition;  ///< Anchored.
    Vector2 StoredSize;      ///< The size delta.
    float Z = 0.0f;          ///< In the world.
};

/// The rectangle's home, which is taken now if it has none yet.
Ref<UTAPositionStorer> AddPositionStorer(RectTransform& t);

}  // namespace Orvane::UI::TimelineAnimations
