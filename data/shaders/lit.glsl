// Ambient light from sky and ground, and the sun with its shadow. Light is worked out for each vertex, which
// suits flat colours and keeps software drawing quick.

#include "include/common"
#include "include/paint"
#include "include/fog"

uniform float _Gloss;  // 0

uniform vec4 uToSun;
uniform vec4 uSunColor;
uniform vec4 uAmbientSky;
uniform vec4 uAmbientGround;
uniform vec4 uEye;

VARYING float vHighlight;

#ifdef SHADOWED
uniform mat4 uShadowMatrix;
uniform vec4 uShadowFade;    // A plane whose distance from a point is how far its shadow has faded.
uniform float uShadowTexel;  // A texel's size in the world.

VARYING vec4 vShadow;
VARYING vec3 vShade;  // The share of the light that is left in a shadow.
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition(), normal = WorldNormal();
    vec3 ambient = mix(uAmbientGround.rgb, uAmbientSky.rgb, normal.y * 0.5 + 0.5);
    vec3 light = ambient + uSunColor.rgb * max(dot(normal, uToSun.xyz), 0.0);
    vec3 halfway = normalize(normalize(uEye.xyz - world) + uToSun.xyz);
    vHighlight = (dot(normal, halfway) * 8.0 - 7.0) * sqrt(max(_Gloss, 0.0));
#ifdef SHADOWED
    // Looking up a point just off the surface keeps it from shadowing itself.
    vec4 lifted = vec4(world + normal * uShadowTexel * 1.5, 1.0);
    vShadow = vec4((uShadowMatrix * lifted).xyz, dot(uShadowFade, lifted));
    vShade = ambient / max(light, 0.001);
#endif
    PassPaint(light);
    PassFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#else

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;
#endif

void main() {
    vec4 paint = Paint();
    vec3 color = paint.rgb + vHighlight * max(vHighlight, 0.0);
#ifdef SHADOWED
    color = mix(paint.rgb * vShade, color, max(texture(uShadowMap, vShadow.xyz), min(vShadow.w, 1.0)));
#endif
    Output(vec4(Fogged(color + _Emission.rgb), paint.a));
}

#endif
