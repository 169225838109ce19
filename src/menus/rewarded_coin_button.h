#pragma once

#include <string>

#include "engine/ui/label.h"
#include "menus/coin_system.h"

/// Shows the amount of a coin reward, and pays it out.
class RewardedCoinButton : public Component {
public:
    Ref<RichLabel> multiplyCoinText;
    Ref<Brendix::Economics::CoinSystem> coinSystem;

    void SetCoinCount(int count) {
        coinCount = count;
        multiplyCoinText->text = std::to_string(count);
    }

    /// Adds the amount shown to the wallet, each time it is called.
    void SaveCoins() { coinSystem->IncreaseCoin(coinCount); }

private:
    int coinCount = 0;
};
