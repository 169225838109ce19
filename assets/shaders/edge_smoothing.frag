// Copies the world's picture, smoothing the steps that one sample a pixel leaves along the edges of
// shapes. Where a pixel stands out from its neighbours, it learns which way the edge runs, follows the
// edge both ways to the ends of the pixel's step, and mixes the pixel with its neighbour across the edge
// by as much of it as the true, slanting edge would cover.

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

// Whole texels, unfiltered, cost the software renderer a fraction of a filtered look.
vec3 ColorAt(ivec2 texel) {
    return texelFetch(_MainTex, clamp(texel, ivec2(0), textureSize(_MainTex, 0) - 1), 0).rgb;
}

float BrightnessAt(ivec2 texel) {
    return Brightness(ColorAt(texel));
}

float SearchStride(int look) {
    return look < 5 ? 1.0 : look < 8 ? 2.0 : 4.0;
}

void main() {
    ivec2 here = ivec2(gl_FragCoord.xy);
    vec4 center = texelFetch(_MainTex, here, 0);
    vec3 northColor = ColorAt(here + ivec2(0, 1));
    vec3 southColor = ColorAt(here - ivec2(0, 1));
    vec3 eastColor = ColorAt(here + ivec2(1, 0));
    vec3 westColor = ColorAt(here - ivec2(1, 0));
    float middle = Brightness(center.rgb);
    float north = Brightness(northColor);
    float south = Brightness(southColor);
    float east = Brightness(eastColor);
    float west = Brightness(westColor);
    float brightest = max(middle, max(max(north, south), max(east, west)));
    float darkest = min(middle, min(min(north, south), min(east, west)));
    float contrast = brightest - darkest;
    if (contrast < max(kLeastContrast, brightest * kLeastRelativeContrast)) {
        fragColor = center;
        return;
    }

    float northEast = BrightnessAt(here + ivec2(1, 1));
    float southWest = BrightnessAt(here - ivec2(1, 1));
    float northWest = BrightnessAt(here + ivec2(-1, 1));
    float southEast = BrightnessAt(here + ivec2(1, -1));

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
    ivec2 along = alongX ? ivec2(1, 0) : ivec2(0, 1);
    ivec2 across = alongX ? ivec2(0, 1) : ivec2(1, 0);

    // The edge lies on the side where the step in brightness is steeper.
    float ahead = alongX ? north : east;
    float behind = alongX ? south : west;
    bool towardsAhead = abs(ahead - middle) >= abs(behind - middle);
    float neighbour = towardsAhead ? ahead : behind;
    vec3 neighbourColor = alongX ? (towardsAhead ? northColor : southColor) : (towardsAhead ? eastColor : westColor);
    float jump = abs(neighbour - middle);
    if (!towardsAhead) across = -across;

    // Along the edge, the mean of the two sides stays that of this pixel and its neighbour until the step
    // ends.
    float edgeBrightness = 0.5 * (middle + neighbour);
    float enough = 0.25 * jump;
    ivec2 forward = here;
    ivec2 backward = here;
    float forwardChange = 0.0;
    float backwardChange = 0.0;
    bool forwardEnded = false;
    bool backwardEnded = false;
    for (int i = 0; i < kSearchSteps && !(forwardEnded && backwardEnded); ++i) {
        int stride = int(SearchStride(i));
        if (!forwardEnded) {
            forward += along * stride;
            forwardChange = 0.5 * (BrightnessAt(forward) + BrightnessAt(forward + across)) - edgeBrightness;
            forwardEnded = abs(forwardChange) >= enough;
        }
        if (!backwardEnded) {
            backward -= along * stride;
            backwardChange = 0.5 * (BrightnessAt(backward) + BrightnessAt(backward + across)) - edgeBrightness;
            backwardEnded = abs(backwardChange) >= enough;
        }
    }

    float toForward = float(alongX ? forward.x - here.x : forward.y - here.y);
    float toBackward = float(alongX ? here.x - backward.x : here.y - backward.y);
    bool forwardNearer = toForward < toBackward;
    // Only at the end where the pixel's own side gives way does the slanting edge pass through the pixel.
    bool darkerSide = middle < edgeBrightness;
    bool crosses = ((forwardNearer ? forwardChange : backwardChange) < 0.0) != darkerSide;
    float cover = crosses ? 0.5 - min(toForward, toBackward) / (toForward + toBackward) : 0.0;

    fragColor = vec4(mix(center.rgb, neighbourColor, max(cover, speck)), center.a);
}
