#pragma once

#include <vector>

#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// Lets the back key click the button on its object, while that is shown and interactable.
class AndroidBackButton : public Component {
public:
    static void Reflect(Type<AndroidBackButton>& type);

    /// Clicks the button, whatever its state.
    void Action() const { m_ButtonToClick->onClick.Raise(); }

private:
    void Awake() override;
    void Update() override;

    bool CanClick() const;

    Ref<Button> m_ButtonToClick;
    Ref<CanvasGroup> m_CanvasGroup;
    std::vector<Ref<Canvas>> m_Canvases;
};

}  // namespace Orvane::UI::Widgets
