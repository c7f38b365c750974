/*
 * Changes the record's coin balance and announces each change; spending is a negative gain.
 */
#include "game/save/coins.h"

#include <cstdint>

#include "game/save/counting.h"
#include "game/save/save.h"

namespace Tollan {

void Coins::Reflect(Type<Coins>& type) {
    type.StaticMethod("Gain", &Coins::Gain);
    type.StaticMethod("Spend", &Coins::Spend);
    type.StaticMethod("Enough", &Coins::Enough);
}

void Coins::Gain(int amount) {
    Save::data->coins = AddCapped(Save::data->coins, amount);
    onChanged->Raise(amount);
}

void Coins::Spend(int amount) {
    // Widened before the minus, because negating the smallest int would overflow.
    Gain(AddCapped(0, -std::int64_t{amount}));
}

bool Coins::Enough(int amount) {
    return Save::data->coins >= amount;
}

}  // namespace Tollan
