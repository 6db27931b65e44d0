// A veil with a round, soft-edged hole.
uniform vec2 _Center;
uniform float _Radius;

vec4 Shade()
{
    return tint * smoothstep(_Radius - 22.0, _Radius + 4.0, distance(uv2, _Center));
}
