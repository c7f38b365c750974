/*
 * Records a rectangle's anchored position, size and depth, once, in a component on its own object.
 */
#include "ui/screens/clips/uta_position_storer.h"

namespace Orvane::UI::TimelineAnimations {

void UTAPositionStorer::Reflect(Type<UTAPositionStorer>& type) {
    type.Field("StoredPosition", &UTAPositionStorer::StoredPosition);
    type.Field("StoredSize", &UTAPositionStorer::StoredSize);
    type.Field("Z", &UTAPositionStorer::Z);
}

Ref<UTAPositionStorer> AddPositionStorer(RectTransform& t) {
    // An existing home is returned untouched, so a clip that starts while the rectangle is
    // displaced still gets the original one.
    if (const auto existing = t.GetComponent<UTAPositionStorer>()) return existing;
    UTAPositionStorer& home = t.GetObject().AddComponent<UTAPositionStorer>();
    home.StoredPosition = t.AnchoredPosition();
    home.StoredSize = t.SizeDelta();
    home.Z = t.Position().z;
    return home;
}

}  // namespace Orvane::UI::TimelineAnimations
