// A picture that keeps its shape at both ends however tall it is drawn: one row of it fills the middle.

#include "include/common"

uniform float _Ratio;            // 1
uniform float _UnstretchedArea;  // 0.5

VARYING vec2 vUv;
VARYING vec4 vColor;

#ifdef VERTEX

void main() {
    vUv = MainUv();
    vColor = aColor * aTint;
    gl_Position = uViewProjection * vec4(WorldPosition(), 1.0);
}

#else

void main() {
    float widths = vUv.y * _Ratio;
    float stretched = clamp(widths - _UnstretchedArea, 0.0, max(_Ratio - 1.0, 0.0));
    Output(MainTexture(vec2(vUv.x, widths - stretched)) * vColor);
}

#endif
