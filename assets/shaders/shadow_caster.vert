out float vHeight;

void main() {
    vec3 point = (uShadowMatrix * uModel * vec4(aPosition, 1.0)).xyz;
    gl_Position = vec4(point.xy * 2.0 - 1.0, 0.0, 1.0);
    vHeight = point.z;
}
