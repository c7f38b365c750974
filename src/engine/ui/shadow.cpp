/*
 * Exposes a shadow's colour and distance to reflection under their member names.
 */
#include "engine/ui/shadow.h"

#include "engine/reflect/type.h"

namespace Engine {

void Shadow::Reflect(Type<Shadow>& type) {
    type.Field("effectColor", &Shadow::effectColor);
    type.Field("effectDistance", &Shadow::effectDistance);
}

}  // namespace Engine
