#include "game/course/game_data.h"

#include <algorithm>

#include "engine/reflect/json.h"
#include "engine/scene/data_file.h"
#include "engine/scene/resources.h"

namespace Tollan {

void LevelData::Reflect(Type<LevelData>& type) {
    type.Field("layout", &LevelData::layout);
    type.Field("runnerCount", &LevelData::runnerCount);
}

void GameData::Reflect(Type<GameData>& type) {
    type.Field("levels", &GameData::levels);
}

GameData GameData::Load() {
    const std::shared_ptr<TextAsset> file = Resources::Load<TextAsset>("levels");
    GameData list;
    WhileLoading("texts/levels.json", [&] {
        list = FromValue<GameData>(Json::Parse(file->text));
        const auto isEmpty = [](const LevelData& level) { return level.layout.empty(); };
        if (list.levels.empty() || std::ranges::any_of(list.levels, isEmpty))
            throw ValueError("there must be a level, and a trap in each");
    });
    return list;
}

const LevelData* GameData::Find(int index) const {
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

}  // namespace Tollan
