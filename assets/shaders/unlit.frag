in vec2 vUv;
in vec4 vColor;

void main() {
    fragColor = vColor * _Color;
#ifdef TEXTURED
    fragColor *= texture(_MainTex, vUv);
#endif
}
