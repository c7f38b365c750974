// Fogged but not lit.

#include "include/common"
#include "include/paint"
#include "include/fog"

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition();
    PassPaint(vec3(1.0));
    PassFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#else

void main() {
    vec4 paint = Paint();
    Output(vec4(Fogged(paint.rgb + _Emission.rgb), paint.a));
}

#endif
