// A surface's own colour: that of its vertices, times its tint, times the material where that applies.

uniform vec4 _Color;     // "#ffffff"
uniform vec4 _Emission;  // "#000000"

VARYING vec4 vColor;
#ifdef TEXTURED
VARYING vec3 vUvAndWeight;
#endif

#ifdef VERTEX

void PassPaint(vec3 light) {
    vColor = aColor * aTint * mix(vec4(1.0), _Color, aMaterialWeight) * vec4(light, 1.0);
#ifdef TEXTURED
    vUvAndWeight = vec3(MainUv(), aMaterialWeight);
#endif
}

#else

vec4 Paint() {
#ifdef TEXTURED
    return vColor * mix(vec4(1.0), MainTexture(vUvAndWeight.xy), vUvAndWeight.z);
#else
    return vColor;
#endif
}

#endif
