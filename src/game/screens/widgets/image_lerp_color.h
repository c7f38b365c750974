#pragma once

#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

/// Eases an image's colour towards `color`.
class ImageLerpColor : public Component {
public:
    static void Reflect(Type<ImageLerpColor>& type);

    void Set(Color target, bool instant);

    Ref<Image> img;
    Color color;
    float lerp = 0.0f;  ///< How briskly.

private:
    void Update() override;
};

}  // namespace Tollan
