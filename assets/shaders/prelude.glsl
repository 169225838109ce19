// Comes before every shader, after a line that defines VERTEX or FRAGMENT. TEXTURED is defined if the
// material has a main texture, SHADOWED (for the lit shader) if a shadow may fall on the surface.
//
// A uniform whose name starts with an underscore is the material's: a shader declares any float, vec4 or
// sampler2D beyond these three, and gets the property of that name.

precision highp float;

uniform vec4 _Color;
uniform sampler2D _MainTex;
uniform vec2 _MainTexScale;

uniform float uTime;       // Game seconds.
uniform vec2 uScreenSize;  // In pixels.

// Positions in the world are measured from the eye.
uniform vec3 uEye;
uniform mat4 uModel;
uniform mat4 uModelViewProjection;
uniform mat3 uNormalMatrix;

uniform vec3 uToSun;
uniform vec3 uSunColor;
uniform vec3 uAmbientSky;
uniform vec3 uAmbientGround;
uniform vec3 uFogColor;
uniform vec2 uFogRange;

uniform mat4 uShadowMatrix;  // To a point of the shadow map, with the height in z.
uniform sampler2D uShadowMap;
uniform float uShadowStrength;

#ifdef VERTEX
layout(location = 0) in vec3 aPosition;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;

// Left unclamped, so that it stays right across a large face.
float FogAt(vec4 clipPosition) {
    return (clipPosition.w - uFogRange.x) / (uFogRange.y - uFogRange.x);
}
#else
out vec4 fragColor;

vec3 Fogged(vec3 color, float fog) {
    return mix(color, uFogColor, clamp(fog, 0.0, 1.0));
}

// A smooth wave from 0 to 1 with a period of 1, at a fraction of the cost of a sine.
vec2 Wave(vec2 x) {
    vec2 t = abs(fract(x) * 2.0 - 1.0);
    return t * t * (3.0 - 2.0 * t);
}
#endif
