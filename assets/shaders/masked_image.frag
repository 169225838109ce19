// An image with a round hole, which is larger than the image at a progress of 0 and closed at 1.

uniform float _Progress;

in vec2 vUv;
in vec4 vColor;

void main() {
    vec2 pixels = 1.0 / vec2(length(vec2(dFdx(vUv.x), dFdy(vUv.x))), length(vec2(dFdx(vUv.y), dFdy(vUv.y))));
    float hole = mix(length(pixels) / 2.0 + 1.0, -1.0, _Progress);
    fragColor = texture(_MainTex, vUv) * vColor * _Color;
    fragColor.a *= clamp(length((vUv - 0.5) * pixels) - hole, 0.0, 1.0);
}
