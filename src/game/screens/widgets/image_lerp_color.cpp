/*
 * Blends the image's colour each frame by a fraction of what still separates it from the wanted
 * one; an instant Set also writes the image, which leaves Update nothing to blend.
 */
#include "game/screens/widgets/image_lerp_color.h"

namespace Tollan {

void ImageLerpColor::Reflect(Type<ImageLerpColor>& type) {
    type.Field("img", &ImageLerpColor::img);
    type.Field("color", &ImageLerpColor::color);
    type.Field("lerp", &ImageLerpColor::lerp);
    type.Method("Set", &ImageLerpColor::Set);
}

void ImageLerpColor::Set(Color target, bool instant) {
    color = target;
    if (instant) img->color = color;
}

void ImageLerpColor::Update() {
    img->color = Lerp(img->color, color, lerp * Time::Delta());
}

}  // namespace Tollan
