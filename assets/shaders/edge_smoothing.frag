// Copies the world's picture, smoothing the steps that one sample a pixel leaves along the edges of
// shapes. Where a pixel stands out from its neighbours, it learns which way the edge runs, follows the
// edge both ways to the ends of the pixel's step, and mixes the pixel with its neighbour across the edge
// by as much of it as the true, slanting edge would cover.

in vec2 vUv;

// Contrasts in brightness, from 0 to 1, below which a pixel is left as it is: the least of all, and the
// least as a fraction of the brightest around it.
const float kLeastContrast = 0.03;
const float kLeastRelativeContrast = 0.12;
// Pixels looked at each way along an edge; the later looks skip ahead, so that a long, shallow step is
// still found whole.
const int kSearchSteps = 10;
// How far a lone speck or a line thinner than a pixel is blended into what surrounds it, 0 to 1.
const float kSpeckBlend = 0.75;
// How unlike its ring a pixel beside a straight edge is, as a fraction of the contrast around it.
const float kStraightEdge = 0.34;

float Brightness(vec3 color) {
    return dot(color, vec3(0.299, 0.587, 0.114));
}

float BrightnessAt(vec2 uv) {
    return Brightness(texture(_MainTex, uv).rgb);
}

float SearchStride(int look) {
    return look < 5 ? 1.0 : look < 8 ? 2.0 : 4.0;
}

void main() {
    vec2 texel = 1.0 / vec2(textureSize(_MainTex, 0));
    vec4 center = texture(_MainTex, vUv);
    float middle = Brightness(center.rgb);
    float north = BrightnessAt(vUv + vec2(0.0, texel.y));
    float south = BrightnessAt(vUv - vec2(0.0, texel.y));
    float east = BrightnessAt(vUv + vec2(texel.x, 0.0));
    float west = BrightnessAt(vUv - vec2(texel.x, 0.0));
    float brightest = max(middle, max(max(north, south), max(east, west)));
    float darkest = min(middle, min(min(north, south), min(east, west)));
    float contrast = brightest - darkest;
    if (contrast < max(kLeastContrast, brightest * kLeastRelativeContrast)) {
        fragColor = center;
        return;
    }

    float northEast = BrightnessAt(vUv + texel);
    float southWest = BrightnessAt(vUv - texel);
    float northWest = BrightnessAt(vUv + vec2(-texel.x, texel.y));
    float southEast = BrightnessAt(vUv + vec2(texel.x, -texel.y));

    // A pixel unlike the whole ring around it is a speck, or part of a line too thin to step. One beside
    // a straight edge differs from a third of its ring, and is left sharp.
    float ring = (2.0 * (north + south + east + west) + northEast + northWest + southEast + southWest) / 12.0;
    float speck = smoothstep(kStraightEdge, 1.0, abs(ring - middle) / contrast);
    speck = speck * speck * kSpeckBlend;

    // The edge runs along x where the brightness changes more up and down than sideways.
    float acrossY = 2.0 * abs(north + south - 2.0 * middle) + abs(northEast + southEast - 2.0 * east) +
                    abs(northWest + southWest - 2.0 * west);
    float acrossX = 2.0 * abs(east + west - 2.0 * middle) + abs(northEast + northWest - 2.0 * north) +
                    abs(southEast + southWest - 2.0 * south);
    bool alongX = acrossY >= acrossX;
    vec2 along = alongX ? vec2(texel.x, 0.0) : vec2(0.0, texel.y);
    vec2 across = alongX ? vec2(0.0, texel.y) : vec2(texel.x, 0.0);

    // The edge lies on the side where the step in brightness is steeper.
    float ahead = alongX ? north : east;
    float behind = alongX ? south : west;
    bool towardsAhead = abs(ahead - middle) >= abs(behind - middle);
    float neighbour = towardsAhead ? ahead : behind;
    float jump = abs(neighbour - middle);
    if (!towardsAhead) across = -across;

    // Half a pixel across, the sampler averages the two sides; the step ends where that average changes.
    vec2 onEdge = vUv + 0.5 * across;
    float edgeBrightness = 0.5 * (middle + neighbour);
    float enough = 0.25 * jump;
    vec2 forward = onEdge + along;
    vec2 backward = onEdge - along;
    float forwardChange = BrightnessAt(forward) - edgeBrightness;
    float backwardChange = BrightnessAt(backward) - edgeBrightness;
    bool forwardEnded = abs(forwardChange) >= enough;
    bool backwardEnded = abs(backwardChange) >= enough;
    for (int i = 1; i < kSearchSteps && !(forwardEnded && backwardEnded); ++i) {
        if (!forwardEnded) {
            forward += along * SearchStride(i);
            forwardChange = BrightnessAt(forward) - edgeBrightness;
            forwardEnded = abs(forwardChange) >= enough;
        }
        if (!backwardEnded) {
            backward -= along * SearchStride(i);
            backwardChange = BrightnessAt(backward) - edgeBrightness;
            backwardEnded = abs(backwardChange) >= enough;
        }
    }

    float toForward = alongX ? forward.x - vUv.x : forward.y - vUv.y;
    float toBackward = alongX ? vUv.x - backward.x : vUv.y - backward.y;
    bool forwardNearer = toForward < toBackward;
    // Only at the end where the pixel's own side gives way does the slanting edge pass through the pixel.
    bool darkerSide = middle < edgeBrightness;
    bool crosses = ((forwardNearer ? forwardChange : backwardChange) < 0.0) != darkerSide;
    float cover = crosses ? 0.5 - min(toForward, toBackward) / (toForward + toBackward) : 0.0;

    vec3 smoothed = texture(_MainTex, vUv + max(cover, speck) * across).rgb;
    fragColor = vec4(smoothed, center.a);
}
