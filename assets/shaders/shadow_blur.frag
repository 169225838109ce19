// Softens the casters' coverage (red) once, so that every lit pixel needs only one look at the map.

uniform float _Reach;

in vec2 vUv;

void main() {
    vec2 a = vec2(_Reach, _Reach * 0.4);
    vec2 b = vec2(-a.y, a.x);
    vec2 sum = texture(_MainTex, vUv + a).rg + texture(_MainTex, vUv - a).rg +
               texture(_MainTex, vUv + b).rg + texture(_MainTex, vUv - b).rg;

    // Shadows fade in at the map's border, and the outermost texels stay empty.
    vec2 toBorder = min(vUv, 1.0 - vUv);
    float fade = clamp(min(toBorder.x, toBorder.y) * 12.0 - 0.1, 0.0, 1.0);
    fragColor = vec4(fade * (sum.r * 0.3 - 0.2), sum.g / max(sum.r, 0.001), 0.0, 1.0);
}
