// Shows the picture through a mask that shrinks to nothing, and the material's colour around it.

uniform float _Progress;
uniform sampler2D _MaskTex;

in vec2 vUv;

void main() {
    // The mask starts at twice the screen's diagonal, so that its middle covers the screen.
    float width = 2.0 * (1.0 - _Progress) * (1.0 - _Progress);
    vec2 fromCenter = (vUv - 0.5) * normalize(uScreenSize) / max(width, 0.00001);
    float inSquare = step(max(abs(fromCenter.x), abs(fromCenter.y)), 0.5) * step(0.00001, width);
    float window = texture(_MaskTex, fromCenter + 0.5).a * inSquare;

    // Whatever a narrow mask leaves uncovered at the start fades in.
    float cover = (1.0 - window) * smoothstep(0.0, 0.05, _Progress);
    vec4 picture = texture(_MainTex, vUv);
    float opacity = mix(picture.a, _Color.a, cover);
    fragColor = vec4(mix(picture.rgb, _Color.rgb, _Color.a * cover / max(opacity, 0.0001)), opacity);
}
