// The first half of smoothing the edges: copies every pixel, and puts those that the smoothing would leave
// as they are in front (depth 0), the rest behind (depth 1), for the smoothing to redraw. It must find the
// same pixels as edge_smoothing.frag, whose thresholds it repeats.

const float kLeastContrast = 0.03;
const float kLeastRelativeContrast = 0.12;

float BrightnessAt(ivec2 texel) {
    vec3 color = texelFetch(_MainTex, clamp(texel, ivec2(0), textureSize(_MainTex, 0) - 1), 0).rgb;
    return dot(color, vec3(0.299, 0.587, 0.114));
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 center = texelFetch(_MainTex, here, 0);
    float middle = dot(center.rgb, vec3(0.299, 0.587, 0.114));
    float north = BrightnessAt(here + ivec2(0, 1));
    float south = BrightnessAt(here - ivec2(0, 1));
    float east = BrightnessAt(here + ivec2(1, 0));
    float west = BrightnessAt(here - ivec2(1, 0));
    float brightest = max(middle, max(max(north, south), max(east, west)));
    float darkest = min(middle, min(min(north, south), min(east, west)));
    bool even = brightest - darkest < max(kLeastContrast, brightest * kLeastRelativeContrast);
    gl_FragDepth = even ? 0.0 : 1.0;
    fragColor = center;
}
