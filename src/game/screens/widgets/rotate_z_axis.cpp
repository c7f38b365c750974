/*
 * Makes the turned transform and its speed available to reflection.
 */
#include "game/screens/widgets/rotate_z_axis.h"

namespace Tollan {

void RotateZAxis::Reflect(Type<RotateZAxis>& type) {
    type.Field("rt", &RotateZAxis::rt);
    type.Field("speed", &RotateZAxis::speed);
}

}  // namespace Tollan
