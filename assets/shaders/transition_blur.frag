// Averages the picture over a disc, sampled along a spiral that covers it evenly.

uniform float _BlurSize;  // The disc's radius, as a fraction of the picture's height.

in vec2 vUv;

const int kSamples = 16;
const mat2 kGoldenTurn = mat2(-0.737369, 0.675490, -0.675490, -0.737369);

void main() {
    vec2 radius = _BlurSize * vec2(uScreenSize.y / uScreenSize.x, 1.0);
    vec2 direction = vec2(1.0, 0.0);
    vec4 sum = vec4(0.0);
    for (int i = 0; i < kSamples; ++i) {
        sum += texture(_MainTex, vUv + direction * radius * sqrt((float(i) + 0.5) / float(kSamples)));
        direction = kGoldenTurn * direction;
    }
    fragColor = sum / float(kSamples) * _Color;
}
