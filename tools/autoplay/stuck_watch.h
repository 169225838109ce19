#pragma once

/// Tells when a vehicle gets nowhere: less than 0.75 units of headway along the track for 1.5 s.
class StuckWatch {
public:
    /// Counts from now, with the vehicle at `z`.
    void Restart(float z);
    /// Gives the vehicle its full patience again, keeping the furthest point that it has reached.
    void RestartClock();
    /// Notes the vehicle at `z`, and tells whether it has been held long enough to count as stuck.
    bool IsStuck(float z);

private:
    float furthestZ = 0;
    double progressTime = 0;
};
