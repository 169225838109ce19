#pragma once

#include "engine/physics/collider.h"

/// Tells a ball trap that it was sprung, and by whom.
class TrapBalls : public Component {
public:
    Event<> OnDropBalls;
    Event<> OnPlayerDropped;
    Event<> OnEnemyDropped;

    void DropBalls(Collider& collider) const;
};
