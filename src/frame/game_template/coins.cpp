/*
 * Changes the coin balance in the current save record and tells listeners about it. Nothing here
 * stores the record.
 */
#include "frame/game_template/coins.h"

#include <limits>

#include "foundation/cheats/cheat_attributes.h"
#include "foundation/save/base_data.h"

namespace Orvane::GameTemplate {
namespace {

int& Balance() {
    return SaveSystem::BaseData::Instance().coins;
}

// Adds in double, where two ints cannot overflow. The event comes after the write, so listeners
// that read the balance see the new one.
void Change(double amount) {
    Balance() = TruncateToInt(Balance() + amount);
    Coins::onChanged->Raise(TruncateToInt(amount));
}

}  // namespace

void Coins::Reflect(Type<Coins>& type) {
    type.StaticMethod("Gain", &Gain);
    type.StaticMethod("Spend", &Spend);
    type.StaticMethod("Enough", &Enough);
    type.StaticMethod("SetCoins", &SetCoins)
        .Mark(DebugTools::SelectionCheatAttribute("Set coins amount", 100, 100, 0,
                                                  std::numeric_limits<int>::max()));
}

void Coins::Gain(int amount) {
    Change(amount);
}

void Coins::Spend(int amount) {
    // Widened before the sign changes, since the lowest int has no positive counterpart.
    Change(-static_cast<double>(amount));
}

void Coins::SetCoins(int amount) {
    Balance() = amount;
    onChanged->Raise(amount);
}

bool Coins::Enough(int amount) {
    return Balance() >= amount;
}

}  // namespace Orvane::GameTemplate
