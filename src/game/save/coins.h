#pragma once

#include "game/tollan.h"

namespace Tollan {

/// The wallet. It never stores the record.
class Coins : public Component {
public:
    static void Reflect(Type<Coins>& type);

    static void Gain(int amount);
    /// Does not look at the balance: ask `Enough` first.
    static void Spend(int amount);
    static bool Enough(int amount);

    /// Carries the change, which is negative for a spend.
    static inline ClassWide<Event<int>> onChanged;
};

}  // namespace Tollan
