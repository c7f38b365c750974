/*
 * Registers the end marker and the two calls that switch it.
 */
#include "game/course/segment.h"

namespace Tollan {

void Segment::Reflect(Type<Segment>& type) {
    type.Field("end", &Segment::end);
    type.Method("MakeEnd", &Segment::MakeEnd);
    type.Method("MakeDefault", &Segment::MakeDefault);
}

}  // namespace Tollan
