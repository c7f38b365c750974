#pragma once

#include "foundation/orvane.h"

namespace Orvane::GameTemplate {

/// The purse of the current record. Its balance may fall below 0, and stops at the limits of an int.
class Coins : public Component {
public:
    static void Reflect(Type<Coins>& type);

    static void Gain(int amount);
    static void Spend(int amount);
    static void SetCoins(int amount);
    static bool Enough(int amount);

    /// With the change or, from `SetCoins`, the new balance.
    static inline ClassWide<Event<int>> onChanged;
};

}  // namespace Orvane::GameTemplate
