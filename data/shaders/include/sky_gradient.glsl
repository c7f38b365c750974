// `height` runs from 0 at the bottom of the view to 1 at its top.
vec3 SkyGradient(vec3 top, vec3 middle, vec3 bottom, float height) {
    float rise = height * 2.0 - 1.0;
    return mix(middle, rise > 0.0 ? top : bottom, abs(rise));
}
