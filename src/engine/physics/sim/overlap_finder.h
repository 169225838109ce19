#pragma once

#include "engine/physics/sim/report.h"
#include "engine/physics/sim/space.h"

namespace Sim {

/// Follows, from step to step, which parts overlap a trigger.
class OverlapFinder {
public:
    /// Adds what has begun, lasted and ended since the last call to `reports`.
    void Update(std::vector<Report>& reports);

private:
    struct Overlap {
        PairKey key;
        Ref<Collider> first;
        Ref<Collider> second;
    };

    void FindForBody(const Body& body);

    std::vector<Overlap> previous;
    std::vector<Overlap> current;
};

}  // namespace Sim
