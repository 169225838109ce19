#pragma once

#include <vector>

#include "race/rail.h"

/// The prebuilt rails below this object, of which one is shown at a time.
class RailPool : public Component {
public:
    /// In the order of the hierarchy as it first was; a rail stays listed wherever it is hung later.
    const std::vector<Ref<Rail>>& Rails();
    int PoolSize() { return static_cast<int>(Rails().size()); }

    /// Grows the rail at `index`, while the one shown so far shrinks and is then switched off.
    Rail& ChangeRail(int index);

protected:
    void OnCreate() override { Rails(); }

private:
    std::vector<Ref<Rail>> rails;
    Ref<Rail> activeRail;
};
