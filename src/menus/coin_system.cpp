/*
 * Keeps the wallet as one stored integer, so each read and write goes to the preference store.
 */
#include "menus/coin_system.h"

#include <algorithm>
#include <limits>

#include "engine/system/preferences.h"

namespace Brendix::Economics {

int ClampCoins(std::int64_t amount) {
    using Limits = std::numeric_limits<int>;
    return static_cast<int>(std::clamp<std::int64_t>(amount, Limits::min(), Limits::max()));
}

int CoinSystem::Coin() const {
    return Preferences::GetInt(COIN_DATA_KEY_PREF, 0);
}

void CoinSystem::SetCoin(int value) {
    Preferences::SetInt(COIN_DATA_KEY_PREF, value);
}

void CoinSystem::IncreaseCoin(int amount) {
    // Summed in 64 bits, so 2147483647 plus 1 is clamped to 2147483647 instead of overflowing.
    SetCoin(ClampCoins(std::int64_t{Coin()} + amount));
}

}  // namespace Brendix::Economics
