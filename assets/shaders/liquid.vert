out vec2 vSurface;  // World units along the surface, so that neighbouring pools share one pattern.
out vec4 vColor;
out float vFog;

void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vec3 world = (uModel * vec4(aPosition, 1.0)).xyz + uEye;
    vec3 normal = normalize(uNormalMatrix * aNormal);

    vSurface = world.xz - world.y * normal.xz;
    vColor = aColor * _Color * vec4(vec3(0.86 + 0.14 * normal.y), 1.0);
    vFog = FogAt(gl_Position);
}
