#pragma once

#include "menus/coin_ui.h"

/// Multiplies the level's coins, once, by the highest factor that it was offered.
class CoinMultiplier : public Component {
public:
    Ref<Brendix::Economics::UI::CoinUI> coinUI;

    int Factor() const { return factor; }
    /// Does nothing once the factor has been applied.
    void Offer(int candidate);
    /// Adds the difference to the level's coins and to the wallet.
    void Apply();

private:
    int factor = 1;
    bool applied = false;
};
