#pragma once

#include "game/tollan.h"

namespace Tollan {

/// Counts combos: runs of kills that come close together.
class Score : public Component {
public:
    static void Reflect(Type<Score>& type);

    void Initialize();
    void Add(int amount);

    static inline ClassWide<Ref<Score>> instance;

    float comboMinimumTimer = 0.1f;  ///< Seconds without a kill that close a combo.
    int combo = 0;
    float comboTimer = 0.0f;
    Event<int> onComboDone;
    Event<> onScoreChanged;

private:
    void Awake() override { instance = this; }
    void Update() override;
};

}  // namespace Tollan
