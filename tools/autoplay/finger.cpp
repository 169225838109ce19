/*
 * Turns a stroke into a dense path of screen points and feeds it to the input queue as a press,
 * moves and a release. Draw builds the path and queues its start, and Update queues what has come
 * due by real time, so a paused game does not hold it up.
 */
#include "autoplay/finger.h"

#include "drawing/ui_path_drawer.h"
#include "engine/input/input.h"
#include "engine/scene/scenes.h"

namespace {

/// A moving finger reports its place about this often, in canvas units.
constexpr float kReportSpacing = 6;
constexpr float kMostReportsPerSegment = 1000;

}  // namespace

void Finger::Draw(const Stroke& stroke, float seconds) {
    if (next < path.size()) Input::QueueReleaseAll();
    const UiRect& pad = Scenes::FindFirst<Brendix::Draw::UIPathDrawer>()->RectTransform();
    const auto onScreen = [&](Vec2 point) {
        return Vec2(pad.Object().ToWorld(Vec3(pad.LocalRect().Center() + point, 0)));
    };

    path = {onScreen(stroke.at(0))};
    for (std::size_t i = 1; i < stroke.size(); ++i) {
        const float length = Distance(stroke[i - 1], stroke[i]);
        // A segment of 20 units gets 4 reports, 5 apart. One of length 0 gets none, so nothing is
        // divided by 0.
        const int reports =
            static_cast<int>(std::min(std::ceil(length / kReportSpacing), kMostReportsPerSegment));
        for (int report = 1; report <= reports; ++report) {
            path.push_back(onScreen(Lerp(stroke[i - 1], stroke[i], static_cast<float>(report) / reports)));
        }
    }
    next = 0;
    startTime = Time::RealNow();
    duration = seconds;
    Update();
}

void Finger::Update() {
    const float done = duration > 0 ? Clamp01(static_cast<float>(Time::RealNow() - startTime) / duration) : 1;
    // Halfway through a path of 10 points, the indices up to 5 are due.
    for (; next < path.size() && next <= done * path.size(); ++next) {
        if (next == 0) {
            Input::QueuePress(path[next]);
        } else {
            Input::QueueMove(path[next]);
        }
        if (next + 1 == path.size()) Input::QueueRelease(path[next]);
    }
}
