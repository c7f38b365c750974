#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "engine/ui/slider.h"
#include "game/tollan.h"

namespace Tollan {

/// The progress through a level: a mark for each trap, and a handle that follows the crowd. It must be active
/// when the scene loads, after the game manager and the level.
class KillsBar : public Component {
public:
    static void Reflect(Type<KillsBar>& type);

    void OnPlay();
    /// Makes room for the segment that a continue is about to add.
    void OnRestarted();
    void InstantiateTrapIndicator(int segmentCount);
    void SetPositionHandle();
    void Show() { SliderBar->GetObject().SetActive(true); }
    void Hide() { SliderBar->GetObject().SetActive(false); }
    void Load() {}

    Ref<Slider> SliderBar;
    Ref<Label> runnerCountText;  ///< The level's number.
    Ref<RectTransform>
        m_TrapIndicatorContainer;  ///< Its pivot is on its left edge, as is that of the handle's parent.
    Ref<RectTransform> m_Handle;
    Ref<SceneObject> m_TrapIndicator;  ///< A template.

    // For the designer; the code does not read them.
    Ref<SceneObject> arrivalImg;
    Ref<SceneObject> successImg;
    Ref<SceneObject> m_TrapIndicatorHelp;
    float slideSpeed = 5.0f;

private:
    void Awake() override;
    void Update() override { SetPositionHandle(); }

    void ShowLevelNumber();
    void MoveToStep(int step);

    int m_SliderBarValue = 0;  ///< The segments passed.
    float m_TrapIndicatorContainerWidth = 0.0f;
    std::vector<float> m_HandlePositionX;  ///< For each step.
};

}  // namespace Tollan
