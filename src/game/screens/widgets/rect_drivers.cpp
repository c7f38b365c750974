/*
 * Copies the size delta again in each update, so that later changes to the source carry over.
 */
#include "game/screens/widgets/rect_drivers.h"

namespace Tollan {

void RotateZAxis::Reflect(Type<RotateZAxis>& type) {
    type.Field("rt", &RotateZAxis::rt);
    type.Field("speed", &RotateZAxis::speed);
}

void CopyRectTransform::Reflect(Type<CopyRectTransform>& type) {
    type.Field("rectTransform", &CopyRectTransform::rectTransform);
    type.Field("rectTransformToCopy", &CopyRectTransform::rectTransformToCopy);
}

void CopyRectTransform::Update() {
    // Without a source the rectangle keeps the size it has.
    if (rectTransformToCopy) rectTransform->SetSizeDelta(rectTransformToCopy->SizeDelta());
}

}  // namespace Tollan
