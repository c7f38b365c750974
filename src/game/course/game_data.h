#pragma once

#include "game/tollan.h"

namespace Tollan {

struct LevelData {
    static void Reflect(Type<LevelData>& type);

    std::vector<int> layout;  ///< The trap of each segment, as an index into the library.
    int runnerCount = 0;
};

/// The designed levels. Those beyond them are generated.
struct GameData {
    static void Reflect(Type<GameData>& type);

    /// Reads data/texts/levels.json. Throws `LoadError` unless it has a level, and each level a segment and
    /// a runner.
    static GameData Load();
    /// Throws `LoadError` when a layout names a trap that the library lacks.
    void CheckLayouts(std::size_t trapCount) const;

    /// Null for an index outside the list.
    const LevelData* Find(int index) const;

    std::vector<LevelData> levels;
};

}  // namespace Tollan
