// Writes only the depth of what casts a shadow.

#include "include/common"

#ifdef VERTEX

void main() {
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
    // What lies nearer to the sun than the map reaches still casts its shadow.
    gl_Position.z = max(gl_Position.z, -1.0);
}

#else

void main() {}

#endif
