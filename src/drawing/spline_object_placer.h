#pragma once

#include "engine/curves/spline_user.h"
#include "engine/scene/object_pool.h"

/// Lays a row of pooled objects along its spline at each build. Earlier rows stay until `Clear`.
class SplineObjectPlacer : public SplineUser {
public:
    Ref<ObjectPool> pool;
    float spacing = 0.1f;  ///< World units of the spline's length.

    /// Takes back everything that the pool has lent out, to anyone.
    void Clear() { pool->DespawnAll(); }

protected:
    void Build() override;
};
