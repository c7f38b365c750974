// Writes only the depth of what casts a shadow.

#include "include/common"

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}

#else

void main() {}

#endif
