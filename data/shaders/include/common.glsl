// What the engine gives every shader. A vertex shader writes a VARYING and a fragment shader reads it.

uniform mat4 uViewProjection;
uniform vec2 uTiling;  // Repeats of the main texture.

#ifdef VERTEX
#define VARYING out

layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec2 aUv;
layout(location = 2) in vec4 aColor;

// Only for flat triangles.
layout(location = 3) in vec4 aExtra0;
layout(location = 4) in vec4 aExtra1;

// Only for meshes. Flat triangles get values that change nothing.
layout(location = 5) in vec3 aNormal;
layout(location = 6) in float aMaterialWeight;
layout(location = 7) in vec4 aRow0;
layout(location = 8) in vec4 aRow1;
layout(location = 9) in vec4 aRow2;
layout(location = 10) in vec4 aTint;

vec3 WorldPosition() {
    vec4 position = vec4(aPosition, 1.0);
    return vec3(dot(aRow0, position), dot(aRow1, position), dot(aRow2, position));
}

// The cofactors keep a normal upright on a squashed mesh.
vec3 WorldNormal() {
    vec3 x = cross(aRow1.xyz, aRow2.xyz), y = cross(aRow2.xyz, aRow0.xyz), z = cross(aRow0.xyz, aRow1.xyz);
    vec3 normal = vec3(dot(x, aNormal), dot(y, aNormal), dot(z, aNormal));
    return normal * inversesqrt(dot(normal, normal) + 1e-20) * (dot(x, aRow0.xyz) < 0.0 ? -1.0 : 1.0);
}

vec2 MainUv() {
    return aUv * uTiling;
}

#else
#define VARYING in

uniform sampler2D _MainTex;
out vec4 oColor;

// Textures are stored premultiplied by their alpha.
vec4 Unmultiplied(vec4 texel) {
    return vec4(texel.rgb / max(texel.a, 0.001), texel.a);
}

vec4 MainTexture(vec2 uv) {
#ifdef TEXTURED
    return Unmultiplied(texture(_MainTex, uv));
#else
    return vec4(1.0);
#endif
}

// Where a mask is see-through, it lets nothing show.
void Output(vec4 color) {
#ifdef MASKING
    if (color.a < 0.5) discard;
#endif
#ifdef OPAQUE
    color.a = 1.0;
#endif
    oColor = color;
}

#endif
