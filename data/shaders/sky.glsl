// Drawn over the whole view, behind everything.

#include "include/common"
#include "include/sky_gradient"

uniform vec4 _SkyColor1;  // "#4aa8ff"
uniform vec4 _SkyColor2;  // "#9bdcff"
uniform vec4 _SkyColor3;  // "#e6f6ff"

VARYING float vHeight;

#ifdef VERTEX

void main() {
    vHeight = aUv.y;
    gl_Position = vec4(aUv * 2.0 - 1.0, 1.0, 1.0);
}

#else

void main() {
    Output(vec4(SkyGradient(_SkyColor1.rgb, _SkyColor2.rgb, _SkyColor3.rgb, vHeight), 1.0));
}

#endif
