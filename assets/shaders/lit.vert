// All light is worked out here: on flat faces it looks the same as for each pixel, and costs far less.

uniform float _Gloss;
uniform vec4 _Emission;

out vec4 vColor;
out float vFog;
out vec2 vUv;
out vec4 vShadow;  // The point of the shadow map, and in w the share of the light that a shadow takes.

void main() {
    gl_Position = uModelViewProjection * vec4(aPosition, 1.0);
    vec4 position = uModel * vec4(aPosition, 1.0);
    vec3 normal = normalize(uNormalMatrix * aNormal);

    vec3 ambient = mix(uAmbientGround, uAmbientSky, normal.y * 0.5 + 0.5);
    vec3 sun = uSunColor * max(dot(normal, uToSun), 0.0);
    vec4 paint = aColor * _Color;
    // Out of the sun a colour deepens instead of turning grey.
    vec3 hue = paint.rgb / max(max(paint.r, paint.g), max(paint.b, 0.001));
    vec3 color = paint.rgb * (ambient + sun) * mix(hue, vec3(1.0), min(ambient.g + sun.g, 1.0));

    vec3 view = normalize(position.xyz);
    float grazing = 1.0 - abs(dot(view, normal));
    float glint = pow(max(dot(normalize(uToSun - view), normal), 0.0), 12.0);
    color = mix(color, uFogColor, _Gloss * 0.5 * grazing * grazing) + _Gloss * 0.7 * glint * uSunColor;

    vColor = vec4(color + _Emission.rgb, paint.a);
    vFog = FogAt(gl_Position);
    vUv = aUv * _MainTexScale;
    vShadow = vec4((uShadowMatrix * position).xyz, uShadowStrength * sun.g / (ambient.g + sun.g + 0.001));
}
