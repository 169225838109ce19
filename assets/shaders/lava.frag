uniform vec4 _Glow;

in vec2 vSurface;
in vec4 vColor;
in float vFog;

void main() {
    vec2 swirl = Wave(vSurface.yx * vec2(0.29, 0.37) + uTime * vec2(0.11, -0.08));
    vec2 cells = Wave(vSurface * 0.6 + swirl * 0.4 + uTime * 0.04);
    float heat = 1.0 - (1.0 - cells.x) * (1.0 - cells.y);  // Hottest in a net of veins between cooler plates.
    heat *= heat * heat;
    float glow = heat * (0.4 + 0.25 * swirl.x) + 0.35 * smoothstep(0.85, 0.97, heat);
    fragColor = vec4(Fogged(mix(vColor.rgb, _Glow.rgb, glow), vFog), vColor.a);
}
