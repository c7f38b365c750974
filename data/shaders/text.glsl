// Letters from a signed distance field. aExtra0.x is the field's reach and aExtra0.y how far beyond the outline
// the ink goes, both in texels.

#include "include/common"

uniform vec4 _Color;  // "#ffffff"

VARYING vec2 vUv;
VARYING vec4 vColor;
VARYING vec2 vField;

#ifdef VERTEX

void main() {
    vUv = aUv;
    vColor = aColor * _Color;
    vField = aExtra0.xy;
    gl_Position = uViewProjection * vec4(aPosition, 1.0);
}

#else

void main() {
    float depth = (MainTexture(vUv).a * 2.0 - 1.0) * vField.x + vField.y;
    vec2 texel = vUv * vec2(textureSize(_MainTex, 0));
    float texelsPerPixel = max(0.5 * (length(dFdx(texel)) + length(dFdy(texel))), 0.001);
    // In tiny text the fringe would otherwise reach the edge of the glyph's box.
    float fringe = min(texelsPerPixel, 2.0 * abs(vField.x - vField.y));
    Output(vec4(vColor.rgb, vColor.a * clamp(depth / fringe + 0.5, 0.0, 1.0)));
}

#endif
