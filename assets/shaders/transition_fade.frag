// Mixes the picture, which may be transparent, towards the material's colour.

uniform float _Progress;

in vec2 vUv;

void main() {
    vec4 picture = texture(_MainTex, vUv);
    float opacity = mix(picture.a, _Color.a, _Progress);
    // The colour's share of what shows: a transparent picture must not darken it.
    float share = _Color.a * _Progress / max(opacity, 0.0001);
    fragColor = vec4(mix(picture.rgb, _Color.rgb, share), opacity);
}
