/*
 * Adds the chosen skin colour to the level-based save record; it is 0 until another value is
 * stored.
 */
#pragma once

#include "foundation/save/base_data.h"

namespace Orvane::GameTemplate::Snippets {

/// The sample game's saved record.
class Data : public SaveSystem::LevelBasedData {
public:
    static void Reflect(Type<Data>& type) {
        type.Base<LevelBasedData>();
        type.Field("selectedSkinColor", &Data::selectedSkinColor);
    }

    int selectedSkinColor = 0;
};

}  // namespace Orvane::GameTemplate::Snippets
