uniform vec4 _Glow;

in vec2 vSurface;
in vec4 vColor;
in float vFog;

void main() {
    vec2 swirl = Wave(vSurface.yx * vec2(0.29, 0.37) + uTime * vec2(0.11, -0.08));
    vec2 cells = Wave(vSurface * 0.45 + swirl * 0.42 + uTime * 0.04);
    float heat = (cells.x + cells.y) * 0.5;
    float glow = 0.45 * heat + 0.6 * smoothstep(0.66, 0.76, heat);
    fragColor = vec4(Fogged(mix(vColor.rgb, _Glow.rgb, glow), vFog), vColor.a);
}
