/*
 * Exposes a level bar cell to reflection and turns it into a bonus cell, the one change here that
 * touches two objects together.
 */
#include "frame/level_bar/level_indicator.h"

namespace Orvane {

void LevelIndicator::Reflect(Type<LevelIndicator>& type) {
    type.Field("image", &LevelIndicator::image);
    type.Field("text", &LevelIndicator::text);
    type.Field("bonusPicture", &LevelIndicator::bonusPicture);
    type.Field("selectionOutline", &LevelIndicator::selectionOutline);
    type.State("index", &LevelIndicator::index);
    type.Method("SetText", &LevelIndicator::SetText);
    type.Method("SetIndex", &LevelIndicator::SetIndex);
    type.Method("SetColor", &LevelIndicator::SetColor);
    type.Method("ActivateBonus", &LevelIndicator::ActivateBonus);
}

// Hides the label's whole object, not just its words. Nothing here reverses the switch;
// LevelProgressionManager builds new cells instead.
void LevelIndicator::ActivateBonus() {
    bonusPicture->SetActive(true);
    text->GetObject().SetActive(false);
}

}  // namespace Orvane
