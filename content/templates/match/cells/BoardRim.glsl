// The board's navy floor, and around it a rounded cream rail with a dark lip and a soft shadow.
// SlotRenderer.json says what uv2 holds.

const vec3 kFloor = vec3(0.094, 0.157, 0.267);
const vec3 kCream = vec3(1.0, 0.957, 0.871);
const vec3 kSand = vec3(0.871, 0.718, 0.478);
const vec3 kLip = vec3(0.545, 0.388, 0.208);
const vec3 kShadow = vec3(0.04, 0.10, 0.20);
const vec2 kTowardsLight = vec2(-0.5, 0.866);

// Across the rim, from the floor's edge at 0 to the end of the shadow at 1.
const float kRailStart = 0.20;
const float kRailEnd = 0.64;
const float kLipEnd = 0.72;

vec4 Shade()
{
    bool inner = uv2.x > 6.0;
    vec2 way = inner ? vec2(8.0) - uv2 : uv2 - vec2(4.0);
    float across = inner ? 1.0 - length(way) : length(way);
    float blur = max(length(vec2(dFdx(across), dFdy(across))), 0.001) * 0.6;
    if (uv2.x < 0.0)
        return vec4(kFloor, 1.0) * tint;

    vec2 outward = way / max(length(way), 0.001);
    float lit = dot(outward, kTowardsLight);
    float slope = clamp((across - kRailStart) / (kRailEnd - kRailStart), 0.0, 1.0) * 2.0 - 1.0;

    vec3 rail = mix(kSand, kCream, smoothstep(-0.95, 0.15, slope * lit - 0.3 * slope * slope));
    rail = mix(rail, vec3(1.0), smoothstep(0.2, 0.7, slope * lit) * 0.8);
    vec3 colour = kFloor * (1.0 - 0.45 * smoothstep(0.0, kRailStart, across));
    colour = mix(colour, rail, smoothstep(kRailStart - blur, kRailStart + blur, across));
    colour = mix(colour, kLip, smoothstep(kRailEnd - blur, kRailEnd + blur, across));

    float lipEnd = kLipEnd + 0.07 * max(-outward.y, 0.0);
    float shadow = (0.34 - 0.16 * lit) * (1.0 - smoothstep(kRailEnd, 1.0, across));
    return mix(vec4(colour, 1.0), vec4(kShadow, 1.0) * shadow, smoothstep(lipEnd - blur, lipEnd + blur, across)) * tint;
}
