/*
 * Hides the overlay canvases and later restores them from a class-wide record of which were
 * enabled. The record is taken on the way from shown to hidden and read on the way back, after
 * which `OnToggleUI` tells listeners the new state.
 */
#include "input/cheat_menu/toggle_ui_default_cheat.h"

#include "engine/ui/canvas.h"
#include "input/cheat_menu/cheat_menu_canvas.h"

namespace Orvane::DebugTools {

void ToggleUIDefaultCheat::Reflect(Type<ToggleUIDefaultCheat>& type) {
    type.StaticMethod("ToggleUI", &ToggleUI).Mark(ToggleCheatAttribute("Show UI", true));
}

void ToggleUIDefaultCheat::ToggleUI(bool showUI) {
    if (showUI && state->m_ShowUI) return;
    const std::vector<Ref<Canvas>> canvases = GetCanvases();
    // `exchange` yields the old state, so the record is made only when the UI was shown. A second
    // hide in a row would otherwise save the canvases as disabled.
    if (std::exchange(state->m_ShowUI, showUI)) SaveCurrentCanvasesState(canvases);

    if (showUI) {
        if (state->m_Canvases.empty()) return;
        for (const auto& [canvas, wasEnabled] : state->m_Canvases) {
            // A canvas may have been destroyed while hidden.
            if (canvas) canvas->SetEnabled(wasEnabled);
        }
    } else {
        if (canvases.empty()) return;
        for (const Ref<Canvas>& canvas : canvases) canvas->SetEnabled(false);
    }
    OnToggleUI->Raise(showUI);
}

std::vector<Ref<Canvas>> ToggleUIDefaultCheat::GetCanvases() {
    std::vector<Ref<Canvas>> canvases = Scene::FindComponents<Canvas>();
    std::erase_if(canvases, [](const Ref<Canvas>& canvas) {
        return canvas->IsWorldSpace() || canvas->GetComponent<CheatMenuCanvas>();
    });
    return canvases;
}

void ToggleUIDefaultCheat::SaveCurrentCanvasesState(const std::vector<Ref<Canvas>>& canvases) {
    state->m_Canvases.clear();
    for (const Ref<Canvas>& canvas : canvases) state->m_Canvases.emplace_back(canvas, canvas->Enabled());
}

}  // namespace Orvane::DebugTools
