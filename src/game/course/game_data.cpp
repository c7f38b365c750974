/*
 * Reads the designed levels from a resource, rejects bad ones with an error that names the file,
 * and hands out single levels by index. Load checks what the file alone can show. CheckLayouts
 * needs the library's trap count, so it is a separate call, to be made before the layouts serve as
 * indices.
 */
#include "game/course/game_data.h"

#include <fmt/format.h>

#include <algorithm>

#include "engine/core/errors.h"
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

namespace {

constexpr const char* FILE_NAME = "texts/levels.json";

[[noreturn]] void Reject(std::size_t level, const char* field, const std::string& problem) {
    throw LoadError(fmt::format("{}: levels[{}]: {}: {}", FILE_NAME, level, field, problem));
}

}  // namespace

GameData GameData::Load() {
    const std::shared_ptr<TextAsset> file = Resources::Load<TextAsset>("levels");
    GameData list;
    WhileLoading(FILE_NAME, [&] {
        list = FromValue<GameData>(Json::Parse(file->text));
        const auto isEmpty = [](const LevelData& level) { return level.layout.empty(); };
        // `any_of` is false for an empty list, so that case needs its own test.
        if (list.levels.empty() || std::ranges::any_of(list.levels, isEmpty))
            throw ValueError("there must be a level, and a trap in each");
    });
    for (std::size_t level = 0; level < list.levels.size(); ++level) {
        const int runners = list.levels[level].runnerCount;
        // This also catches a count left at 0, the member's default.
        if (runners < 1)
            Reject(level, "runnerCount", fmt::format("{} runners can never be stopped", runners));
    }
    return list;
}

void GameData::CheckLayouts(std::size_t trapCount) const {
    for (std::size_t level = 0; level < levels.size(); ++level) {
        for (const int trap : levels[level].layout) {
            // The sign is tested before the cast, which would turn -1 into a huge number. With 5
            // traps, 0 to 4 pass.
            if (trap < 0 || static_cast<std::size_t>(trap) >= trapCount)
                Reject(level, "layout",
                       fmt::format("there is no trap {} among the {} of the library", trap, trapCount));
        }
    }
}

// The pointer leads into `levels`, so it holds only while this object lives and the list is not
// changed.
const LevelData* GameData::Find(int index) const {
    return index >= 0 && index < std::ssize(levels) ? &levels[index] : nullptr;
}

}  // namespace Tollan
