#include "game/screens/widgets/fading_up_text.h"

namespace Tollan {

void FadingUpText::Reflect(Type<FadingUpText>& type) {
    type.Field("rt", &FadingUpText::rt);
    type.Field("txt", &FadingUpText::txt);
    type.Field("anim", &FadingUpText::anim);
    type.Method("Set", &FadingUpText::Set);
}

void FadingUpText::Set(const std::string& message, Vector2 position) {
    constexpr std::string_view CLIP = "A_Message_FadeUp";
    rt->SetPosition(Vector3(position, 0.0f));
    txt->SetText(message);
    anim->Play(CLIP);
    GetObject().Destroy(anim->GetClip(CLIP)->Length());
}

}  // namespace Tollan
