#pragma once

#include "engine/core/asset.h"
#include "game/tollan.h"

namespace Tollan {

enum class ActivationRule { GREATER_THAN, GREATER_OR_EQUAL_THAN, LESS_THAN, LESS_OR_EQUAL_THAN, EQUAL };

class AchievementData : public Asset {
public:
    static void Reflect(Type<AchievementData>& type);

    std::string title = "Undefined";
    std::string text = "Things to to";  ///< What the player is asked to do.
    std::string concernedVariable;      ///< "level", "kills", "coins" or "combo".
    ActivationRule rule = ActivationRule::GREATER_THAN;
    int activationValue = 0;
};

/// Follows one counter towards one goal.
struct Achievement {
    static void Reflect(Type<Achievement>& type);

    /// Completes it if its rule holds, and reports any progress.
    void Check();
    bool IsActive() const;
    void Unlock();
    float Progression() const;

    std::shared_ptr<AchievementData> data;
    int id = 0;
    int value = 0;
    bool unlocked = false;
    float progress = 0.0f;  ///< The best `Progression` so far.

    Event<> onProgress;
    Event<> onUnlocked;
};

}  // namespace Tollan
