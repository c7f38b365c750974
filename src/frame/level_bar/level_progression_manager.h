#pragma once

#include "engine/ui/image.h"
#include "foundation/orvane.h"
#include "frame/level_bar/level_indicator.h"

namespace Orvane::LevelProgression {

/// Shows where the player stands in the current group of levels, the last of which is a bonus level.
class LevelProgressionManager : public Component {
public:
    static void Reflect(Type<LevelProgressionManager>& type);

    /// Rebuilds the bar for the level of that index. Throws for a group of fewer than two levels.
    void Initialize(int level);

    static inline ClassWide<Ref<LevelProgressionManager>> instance;

    int levelNumberBetweenBonuses = 5;
    Color defaultColor;  ///< Of the fill, the outline and the cells passed.
    Color textColor_notReached;
    Color textColor_reached;
    Ref<SceneObject> parentImage;  ///< The row, whose layout places the cells.
    Ref<SceneObject> templateLevelIndicator;
    Ref<Image> filledImage;

    int currentIndex = 0;  ///< The level's place in its group.
    std::vector<Ref<LevelIndicator>> levelIndicators;

private:
    void Awake() override { instance = this; }

    void AddCell(int place, int number);
};

}  // namespace Orvane::LevelProgression
