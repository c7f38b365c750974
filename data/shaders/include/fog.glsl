// Distance fog, and height fog that dissolves things into the sky behind them.

#include "include/sky_gradient"

uniform vec4 uDistanceFog;  // Planes whose distance from a point is its share of fog.
uniform vec4 uHeightFog;
uniform vec4 uFogColor;
uniform vec4 uSky[3];
uniform vec4 uViewport;  // Its corner in pixels, and one over its size.

VARYING vec2 vFog;

#ifdef VERTEX

void PassFog(vec3 world) {
    vFog = vec2(dot(uDistanceFog, vec4(world, 1.0)), dot(uHeightFog, vec4(world, 1.0)));
}

#else

vec3 Fogged(vec3 color) {
#ifdef FOGGED
    vec2 fog = clamp(vFog, 0.0, 1.0);
    float height = (gl_FragCoord.y - uViewport.y) * uViewport.w;
    vec3 sky = SkyGradient(uSky[0].rgb, uSky[1].rgb, uSky[2].rgb, height);
    color = mix(mix(color, uFogColor.rgb, fog.x), sky, fog.y * (2.0 - fog.y));
#endif
    return color;
}

#endif
