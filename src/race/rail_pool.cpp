/*
 * Swaps which rail is shown by scaling one down and the other up; asking for the one already shown
 * changes nothing.
 */
#include "race/rail_pool.h"

const std::vector<Ref<Rail>>& RailPool::Rails() {
    if (rails.empty()) rails = Object().FindAllInChildren<Rail>(Search::All);
    return rails;
}

Rail& RailPool::ChangeRail(int index) {
    // PoolSize() fills the list if it is still empty, so rails can be indexed directly below.
    Require(index >= 0 && index < PoolSize(), "rail {} is out of range in a pool of {}", index, PoolSize());
    Rail& rail = *rails[index];
    if (activeRail.Get() == &rail) return rail;

    if (activeRail) {
        SceneObject& previous = activeRail->Object();
        activeRail->AnimateScaleDown().OnComplete(previous, [&previous] { previous.SetActive(false); });
    }
    rail.AnimateScaleUp();
    rail.Object().SetActive(true);
    activeRail = rail;
    return rail;
}
