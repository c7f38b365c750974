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

VARYING vec3 vLight;  // How far the surface faces up, faces the sun, and mirrors the sun into the eye.

#ifdef SHADOWED
uniform mat4 uShadowMatrix;
uniform vec4 uShadowFade;    // A plane whose distance from a point is how far its shadow has faded.
uniform float uShadowTexel;  // A texel's size in the world.
VARYING vec4 vShadow;
#endif

#ifdef VERTEX

void main() {
    vec3 world = WorldPosition(), normal = WorldNormal();
    vec3 halfway = normalize(normalize(uEye.xyz - world) + uToSun.xyz);
    vLight = vec3(normal.y * 0.5 + 0.5, dot(normal, uToSun.xyz), dot(normal, halfway));
#ifdef SHADOWED
    // Looking up a point just off the surface keeps it from shadowing itself.
    vec4 lifted = vec4(world + normal * uShadowTexel * 1.5, 1.0);
    vShadow = vec4((uShadowMatrix * lifted).xyz, dot(uShadowFade, lifted));
#endif
    PassPaint();
    PassFog(world);
    gl_Position = uViewProjection * vec4(world, 1.0);
}

#else

#ifdef SHADOWED
uniform highp sampler2DShadow uShadowMap;

float Sunlit() {
    return max(texture(uShadowMap, vShadow.xyz), min(vShadow.w, 1.0));
}
#else
float Sunlit() {
    return 1.0;
}
#endif

void main() {
    float sunlit = Sunlit();
    vec3 light = mix(uAmbientGround.rgb, uAmbientSky.rgb, vLight.x) + uSunColor.rgb * max(vLight.y, 0.0) * sunlit;
    float highlight = max(vLight.z * 8.0 - 7.0, 0.0);
    vec4 paint = Paint();
    Output(vec4(Fogged(paint.rgb * light + highlight * highlight * _Gloss * sunlit + _Emission.rgb), paint.a));
}

#endif
