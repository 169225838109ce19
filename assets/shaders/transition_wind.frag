// A slanting gust crosses from the right, and tears the picture off in streaks with round, white tips.

uniform float _Progress;
uniform float _Size;
uniform float _WindVerticalSegments;

in vec2 vUv;

// In fractions of the picture's width.
const float kSlant = 0.3;
const float kGlowLength = 0.3;
const float kDrag = 0.12;

// From 0 to 1, and far from the values of the neighbouring rows.
float Scatter(float row) {
    return fract(row * 0.618034 + fract(row * row * 0.137) * 0.3);
}

void main() {
    float rows = vUv.y * _WindVerticalSegments;
    float row = floor(rows);
    float tipRadius = 0.5 * uScreenSize.y / _WindVerticalSegments;  // In pixels.

    float lag = Scatter(row) * _Size + row / _WindVerticalSegments * kSlant;
    // The progress starts so slowly that the gust would arrive late.
    float time = mix(sqrt(_Progress), _Progress, 0.25);
    float tip = mix(1.0 + kGlowLength, -_Size - kSlant, time) + lag;
    float beforeTip = tip - vUv.x;

    float gust = 1.0 - clamp(beforeTip / kGlowLength, 0.0, 1.0);
    gust *= gust;
    vec4 picture = texture(_MainTex, vUv + vec2(gust * kDrag, 0.0)) * _Color;

    vec2 fromTipCenter = vec2(tipRadius - beforeTip * uScreenSize.x, (fract(rows) * 2.0 - 1.0) * tipRadius);
    float inside = fromTipCenter.x < 0.0 ? 1.0 : clamp(tipRadius + 0.5 - length(fromTipCenter), 0.0, 1.0);
    fragColor = vec4(mix(picture.rgb, vec3(1.0), gust * 0.9), picture.a * inside * step(0.0, beforeTip));
}
