// Blue paper, with pale lines where a surface turns and on a half-metre grid.
vec4 Shade()
{
    vec3 facing = normalize(normal);
    float edge = smoothstep(0.05, 0.2, length(fwidth(facing)));

    vec3 pixelsToLine = abs(fract(world * 2.0) - 0.5) / max(fwidth(world * 2.0), 1e-4);
    vec3 lines = (1.0 - smoothstep(0.3, 1.2, pixelsToLine)) * (1.0 - abs(facing));
    float grid = 0.4 * max(lines.x, max(lines.y, lines.z));

    vec3 paper = vec3(0.16, 0.42, 0.86) + 0.07 * (facing.y - facing.z);

    // Of the surface's own colour, which is multiplied in afterwards, only a hint of the brightness is left.
    paper *= mix(0.6, 1.15, dot(v_shaded.rgb, vec3(0.333)));
    return vec4(mix(paper, vec3(0.9, 0.97, 1.0), max(edge, grid)) / max(v_shaded.rgb, 0.01), 1.0);
}
