/*
 * Puts a loading sign above the shared dimming filter and takes both away again.
 */
#include "game/screens/popups/loading.h"

#include "game/screens/interface_manager.h"

namespace Tollan {

void Loading::Reflect(Type<Loading>& type) {
    type.Field("anim", &Loading::anim);
    type.Field("holder", &Loading::holder);
    type.Method("Show", &Loading::Show);
    type.Method("Hide", &Loading::Hide);
}

void Loading::Show() {
    // Highlight raises this transform over the filter, so the two must be siblings.
    InterfaceManager::instance->Highlight(GetTransform());
    holder->SetActive(true);
    anim->Play("A_Loading");
}

void Loading::Hide() {
    InterfaceManager::instance->Unhighlight();
    holder->SetActive(false);
}

}  // namespace Tollan
