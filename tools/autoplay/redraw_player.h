#pragma once

#include <optional>

#include "autoplay/obstacle.h"
#include "autoplay/player.h"

/// Draws a wrong stroke first and, once that is stuck, the fitting one, once, and never again. It notes what
/// held the vehicle and whether and when the vehicle got past it.
class RedrawPlayer final : public Player, public Tracked {
public:
    /// What it saw. Times are game seconds from the first drawing, as in a race's report.
    struct Record {
        std::optional<double> stuckAt;
        float stuckZ = 0;  ///< Where the hull's centre was held.
        float stuckY = 0;
        std::optional<double> redrawnAt;  ///< When the pad took the fitting stroke.
        std::optional<double> clearedAt;
        std::optional<Obstacle> obstacle;  ///< Found when the vehicle was stuck; none if nothing stood ahead.
        std::optional<float>
            highestRise;  ///< Of the hull's centre above where it was held, from the redraw on.
    };

    RedrawPlayer(Stroke wrong, Stroke fitting);

    void Play() override;
    bool IsDone() const override;

    const Record& Seen() const { return seen; }

private:
    Stroke wrong;
    Stroke fitting;
    Finger finger;
    StuckWatch stuckWatch;
    Record seen;
    int drawingsTaken = 0;
    double startTime = 0;
    bool started = false;
};
