#include "game/screens/widgets/copy_rect_transform.h"

namespace Tollan {

void CopyRectTransform::Reflect(Type<CopyRectTransform>& type) {
    type.Field("rectTransform", &CopyRectTransform::rectTransform);
    type.Field("rectTransformToCopy", &CopyRectTransform::rectTransformToCopy);
}

void CopyRectTransform::Update() {
    if (rectTransformToCopy) rectTransform->SetSizeDelta(rectTransformToCopy->SizeDelta());
}

}  // namespace Tollan
