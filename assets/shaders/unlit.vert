out vec2 vUv;
out vec4 vColor;

void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vUv = aUv * _MainTexScale;
    vColor = aColor;
}
