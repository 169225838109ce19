/*
 * Keeps the highest offer and pays the difference once: 10 coins at factor 3 add 20, making 30.
 */
#include "menus/coin_multiplier.h"

void CoinMultiplier::Offer(int candidate) {
    if (!applied) factor = std::max(factor, candidate);
}

void CoinMultiplier::Apply() {
    if (std::exchange(applied, true)) return;
    const std::int64_t bonus = std::int64_t{coinUI->CollectedCoins().Value()} * (factor - 1);
    if (bonus != 0) coinUI->IncreaseCoin(Brendix::Economics::ClampCoins(bonus));
}
