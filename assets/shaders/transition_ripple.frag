// A round opening grows from the middle of the picture, and pushes rings ahead of it.

uniform float _Progress;
uniform float _Speed;
uniform float _Amplitude;

in vec2 vUv;

// Distances are fractions of the way from the middle to a corner.
const float kRingsWidth = 0.55;
const float kWavelength = 0.13;
const float kRimWidth = 0.035;

void main() {
    vec2 toCorner = normalize(uScreenSize);
    vec2 fromCenter = (vUv * 2.0 - 1.0) * toCorner;
    float radius = length(fromCenter);

    // The progress gathers speed, while rings on water spread steadily.
    float time = sqrt(_Progress);
    float beyondOpening = radius - mix(-kRingsWidth, 1.0, time);
    float strength = (1.0 - smoothstep(0.0, kRingsWidth, beyondOpening)) * _Amplitude / 100.0;
    float phase = beyondOpening / kWavelength - time * _Speed / 25.0;
    vec2 heightAndSlope = (Wave(vec2(phase, phase + 0.25)) * 2.0 - 1.0) * strength;

    vec2 bend = fromCenter / max(radius, 0.1) / toCorner * heightAndSlope.y * 0.011;
    vec4 picture = texture(_MainTex, vUv + bend) * _Color;
    vec3 lit = picture.rgb + heightAndSlope.x * vec3(0.09, 0.07, 0.04);

    float foam = 1.0 - smoothstep(0.0, kRimWidth, beyondOpening);
    float pixel = 2.0 / length(uScreenSize);
    fragColor = vec4(mix(lit, vec3(1.0), foam), picture.a * clamp(beyondOpening / pixel, 0.0, 1.0));
}
