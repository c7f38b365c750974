// The mean of the four taps of a blit.

#include "include/common"

VARYING vec4 vTaps01;
VARYING vec4 vTaps23;

#ifdef VERTEX

void main() {
    vTaps01 = aUv.xyxy + aExtra0;
    vTaps23 = aUv.xyxy + aExtra1;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else

void main() {
    vec4 sum = texture(_MainTex, vTaps01.xy) + texture(_MainTex, vTaps01.zw) +
               texture(_MainTex, vTaps23.xy) + texture(_MainTex, vTaps23.zw);
    Output(Unmultiplied(sum / 4.0));
}

#endif
