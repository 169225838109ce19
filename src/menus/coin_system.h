#pragma once

#include <cstdint>

#include "engine/core/asset.h"

namespace Brendix::Economics {

/// `amount` as a number of coins, which stops at the limits of an int.
int ClampCoins(std::int64_t amount);

/// The player's wallet. It lives in the preference store alone.
class CoinSystem : public Asset {
public:
    static constexpr const char* COIN_DATA_KEY_PREF = "Coin_Data";

    int Coin() const;
    void SetCoin(int value);
    void IncreaseCoin(int amount = 1);
};

}  // namespace Brendix::Economics
