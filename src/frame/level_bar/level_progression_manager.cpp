/*
 * Builds a row of cells for the group of levels around the current one, and fills a bar to match.
 * Initialize finds the level's place in the group and clears the old row, AddCell makes and
 * colours each cell, and the last cell then becomes the bonus.
 */
#include "frame/level_bar/level_progression_manager.h"

#include "engine/scene/instantiate.h"
#include "foundation/extensions/transform_extensions.h"

namespace Orvane::LevelProgression {

void LevelProgressionManager::Reflect(Type<LevelProgressionManager>& type) {
    type.Field("levelNumberBetweenBonuses", &LevelProgressionManager::levelNumberBetweenBonuses);
    type.Field("defaultColor", &LevelProgressionManager::defaultColor);
    type.Field("textColor_notReached", &LevelProgressionManager::textColor_notReached);
    type.Field("textColor_reached", &LevelProgressionManager::textColor_reached);
    type.Field("parentImage", &LevelProgressionManager::parentImage);
    type.Field("templateLevelIndicator", &LevelProgressionManager::templateLevelIndicator);
    type.Field("filledImage", &LevelProgressionManager::filledImage);
    type.State("currentIndex", &LevelProgressionManager::currentIndex);
    type.State("levelIndicators", &LevelProgressionManager::levelIndicators);
    type.Method("Initialize", &LevelProgressionManager::Initialize);
}

void LevelProgressionManager::Initialize(int level) {
    // With a group of one the fill below would divide by zero, and with a group of zero the
    // remainder would.
    if (levelNumberBetweenBonuses < 2) throw std::invalid_argument("a group needs at least two levels");
    // Levels count from 0 here: in groups of 5, level 7 stands at place 2.
    currentIndex = level % levelNumberBetweenBonuses;
    TransformExtensions::ClearChildren(parentImage->GetTransform());
    levelIndicators.clear();

    // Level 7 at place 2 gives the numbers 6 to 10. Adding in double keeps the sum from
    // overflowing int.
    const double firstNumber = level - currentIndex + 1.0;
    for (int place = 0; place < levelNumberBetweenBonuses; ++place)
        AddCell(place, TruncateToInt(firstNumber + place));
    levelIndicators.back()->ActivateBonus();

    filledImage->color = defaultColor;
    // Divides by the gaps between cells, so the first place gives 0 and the last gives 1: place 2
    // of 5 gives 0.25 * 2 = 0.5.
    filledImage->SetFillAmount(1.0f / static_cast<float>(levelNumberBetweenBonuses - 1) *
                               static_cast<float>(currentIndex));
}

// The current cell counts as not reached: it keeps the template's image colour and is marked by
// its outline.
void LevelProgressionManager::AddCell(int place, int number) {
    const Ref<LevelIndicator> cell =
        Instantiate(templateLevelIndicator, parentImage->GetTransform())->GetComponent<LevelIndicator>();
    const bool isReached = place < currentIndex;
    cell->SetText(std::to_string(number));
    cell->SetIndex(number);
    cell->GetText()->color = isReached ? textColor_reached : textColor_notReached;
    if (isReached) cell->SetColor(defaultColor);
    cell->GetOutline()->SetActive(place == currentIndex);
    if (place <= currentIndex) cell->GetOutline()->GetComponent<Image>()->color = defaultColor;
    levelIndicators.push_back(cell);
}

}  // namespace Orvane::LevelProgression
