// Sprites, lines, particles and the UI: a tinted texture, with no light or fog.

#include "include/common"

uniform vec4 _Color;  // "#ffffff"

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    vUv = MainUv();
    vColor = aColor * aTint * _Color;
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}

#else

void main() {
    Output(MainTexture(vUv) * vColor);
}

#endif
