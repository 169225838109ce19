in vec2 vSurface;
in vec4 vColor;
in float vFog;

void main() {
    vec2 swell = Wave(vSurface.yx * vec2(0.31, 0.23) + uTime * vec2(0.17, -0.13));
    vec2 ripples = Wave(vSurface * vec2(0.62, 0.27) + swell * 0.45 + uTime * vec2(0.12, 0.05));
    float height = ripples.x * ripples.y;
    float shine = 0.12 * height + 0.4 * smoothstep(0.78, 0.9, height);
    vec4 color = mix(vColor, vec4(1.0), shine);
    fragColor = vec4(Fogged(color.rgb, vFog), color.a);
}
