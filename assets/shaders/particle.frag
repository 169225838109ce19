uniform float _Softness;
uniform float _Hole;

in vec2 vUv;
in vec4 vColor;

void main() {
    float radius = length(vUv * 2.0 - 1.0);
    float inside = min(1.0 - radius, _Hole > 0.0 ? radius - _Hole : 1.0);
    fragColor = vColor * _Color;
    fragColor.a *= smoothstep(0.0, max(_Softness, 0.01), inside);
}
