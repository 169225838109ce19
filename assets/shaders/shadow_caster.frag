in float vHeight;

void main() {
    fragColor = vec4(1.0, vHeight, 0.0, 1.0);
}
