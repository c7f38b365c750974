#pragma once

#include <utility>
#include <vector>

#include "foundation/orvane.h"

namespace Engine {
class Canvas;
}

namespace Orvane::DebugTools {

/// The "Show UI" cheat.
class ToggleUIDefaultCheat {
public:
    static void Reflect(Type<ToggleUIDefaultCheat>& type);

    /// Hides every canvas of `GetCanvases`, or puts each back as it was.
    static void ToggleUI(bool showUI);
    /// The overlay canvases on active objects, but for the cheat menu's.
    static std::vector<Ref<Canvas>> GetCanvases();

    static inline ClassWide<Event<bool>> OnToggleUI;

private:
    struct State {
        bool m_ShowUI = true;
        std::vector<std::pair<Ref<Canvas>, bool>> m_Canvases;  ///< Each with whether it was enabled.
    };

    static void SaveCurrentCanvasesState(const std::vector<Ref<Canvas>>& canvases);

    static inline ClassWide<State> state;
};

}  // namespace Orvane::DebugTools
