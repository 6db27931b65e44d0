// Pale ice under the frozen cells, and a white edge around them. SlotRenderer.json says what uv2 holds.

const vec3 kIce = vec3(0.62, 0.87, 0.99);

vec4 Shade()
{
    bool inner = uv2.x > 6.0;
    float across = inner ? 1.0 - length(vec2(8.0) - uv2) : length(uv2 - vec2(4.0));
    if (uv2.x < 0.0)
        return vec4(kIce, 1.0) * tint;
    return vec4(mix(kIce, vec3(1.0), smoothstep(0.0, 0.5, across)), 1.0) * (1.0 - smoothstep(0.7, 1.0, across)) * tint;
}
