/*
 * Builds a half-circle dial of coloured slices, each with a factor, and a needle that swings
 * across them. The panel component receives the slices with their angles, the needle and the
 * reward button, while the returned animator lets the caller control the swing.
 */
#include "content/ui/speedometer.h"

#include "content/game_assets.h"
#include "content/ui/theme.h"
#include "menus/speedometer_reward_panel.h"

using namespace Theme;

namespace {

// Angles are in degrees from the top, positive to the left, so the start is the greater of the
// two.
struct Slice {
    int factor;
    Color color;
    float startAngle;
    float endAngle;
};

// The best slice is the narrowest, and lies where the needle is fastest.
constexpr Slice kSlices[] = {
    {2, kGreen, 90, 52},    {3, kOrange, 52, 15},  {5, kRed, 15, -15},
    {3, kOrange, -15, -52}, {2, kGreen, -52, -90},
};

constexpr float kRadius = 240;
constexpr float kSwingDegrees = 80;
constexpr float kSwingSeconds = 2;

SpeedoMeterItem& AddSlice(const Component& dial, const Slice& slice) {
    constexpr float kGapDegrees = 0.8f;
    auto& wedge = AddUi<Wedge>(dial, "Slice", UiLayout::Centered(Vec2(2 * kRadius)));
    wedge.color = slice.color;
    // Both edges move inwards, so neighbours are drawn 1.6 degrees apart; 52 to 15 becomes 51.2 to
    // 15.8.
    wedge.startAngle = slice.startAngle - kGapDegrees;
    wedge.endAngle = slice.endAngle + kGapDegrees;
    wedge.innerRadius = 0.5f;

    const Vec2 middle = OnCircle(90 + (slice.startAngle + slice.endAngle) / 2) * (kRadius * 0.77f);
    auto& item = wedge.Object().Add<SpeedoMeterItem>();
    item.factor = slice.factor;
    item.shape = wedge;
    item.text = AddText<RichLabel>(wedge, "", UiLayout::Centered({84, 54}, middle), kWhite);
    return item;
}

SceneObject& AddNeedle(const Component& dial) {
    const UiRect& needle = AddUi(dial, "Needle", UiLayout::Centered({}));
    // The shaft runs from 12 below the pivot to 144 above it, just into the ring, which begins at
    // 120.
    AddPill(needle, "Shaft", UiLayout::Centered({18, 156}, {0, 66}), kInk);
    AddPill(needle, "Hub", UiLayout::Centered(Vec2(54)), kInk);
    return needle.Object();
}

}  // namespace

Animator& AddSpeedometer(const UiRect& parent, Vec2 pivot, RewardedCoinButton& reward) {
    auto& dial = AddUi<SpeedometerRewardPanel>(parent, "Speedometer", UiLayout::Centered({}, pivot));
    dial.collectedCoins = Assets().collectedCoins;
    dial.rewardCoinButton = reward;
    for (const Slice& slice : kSlices)
        dial.items.push_back({AddSlice(dial, slice), slice.startAngle, slice.endAngle});

    SceneObject& needle = AddNeedle(dial);
    dial.indicator = needle;
    const auto swing = [&needle](float seconds) {
        // Starts at 80 degrees, passes the top after half a second, reaches -80 after one and is
        // back after two. It stays within the dial's 90.
        needle.SetLocalRotation(Euler(0, 0, kSwingDegrees * std::cos(2 * kPi * seconds / kSwingSeconds)));
    };
    auto& animator = needle.Add<Animator>();
    animator.states = {{.trigger = "Swing", .pose = swing}};
    return animator;
}
