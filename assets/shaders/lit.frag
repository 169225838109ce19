in vec4 vColor;
in float vFog;
in vec2 vUv;
in vec4 vShadow;

// Shadows take less blue than the rest, as if the sky filled them.
const vec3 kShadowTint = vec3(1.0, 1.05, 0.8);

void main() {
    vec4 color = vColor;
#ifdef TEXTURED
    color *= texture(_MainTex, vUv);
#endif
#ifdef SHADOWED
    vec2 caster = texture(uShadowMap, vShadow.xy).rg;
    float below = clamp((caster.g - vShadow.z) * 128.0, 0.0, 1.0);
    color.rgb *= 1.0 - kShadowTint * (caster.r * below * vShadow.w);
#endif
    fragColor = vec4(Fogged(color.rgb, vFog), color.a);
}
