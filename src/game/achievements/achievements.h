#pragma once

#include "game/achievements/achievement.h"
#include "game/tollan.h"

namespace Tollan {

class AchievementData;
struct Data;

/// Keeps the record's lifetime counters, and the achievements that watch them.
class Achievements : public Component {
public:
    static void Reflect(Type<Achievements>& type);

    /// Rebuilds the achievements from the record, and starts counting.
    void Load();
    void Clear() { achievements.clear(); }
    void SetValue(const std::string& variable, int value);
    void AddToValue(const std::string& variable, int value);
    void Check();

    // Each is null when there is none, and is valid until the next `Load` or `Clear`.
    Achievement* GetAchievementByIndex(int index);
    Achievement* GetAchievementByName(const std::string& name);  ///< That of its asset, without the folder.
    Achievement* GetAchievementOfSkin(int skinId);

    static inline ClassWide<Ref<Achievements>> instance;

    std::vector<std::shared_ptr<AchievementData>> achievementsData;

private:
    void Awake() override { instance = this; }

    void Subscribe();
    void CountCoins(int change);
    void CountKill();
    void CountCombo(int combo);
    /// A win stores the record while its last kill is still being announced, before it is counted here.
    void AddUncounted(Data& record) const;

    std::vector<Achievement> achievements;
    bool subscribed = false;
    int countedKills = 0;
};

}  // namespace Tollan
