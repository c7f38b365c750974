/*
 * Draws a level's progress as evenly spaced marks and a handle. Building the marks also fills a
 * table of handle positions, one for each step. Events from the game manager and the level only
 * change the step, and SetPositionHandle turns it into a place on the bar, again on each frame.
 */
#include "game/screens/hud/kills_bar.h"

#include "engine/scene/instantiate.h"
#include "foundation/extensions/transform_extensions.h"
#include "game/course/level.h"
#include "game/flow/game_manager.h"
#include "game/save/counting.h"

namespace Tollan {
namespace {

int SegmentCount() {
    return static_cast<int>(Level::instance->segments.size());
}

}  // namespace

void KillsBar::Reflect(Type<KillsBar>& type) {
    type.Field("SliderBar", &KillsBar::SliderBar);
    type.Field("runnerCountText", &KillsBar::runnerCountText);
    type.Field("m_TrapIndicatorContainer", &KillsBar::m_TrapIndicatorContainer);
    type.Field("m_Handle", &KillsBar::m_Handle);
    type.Field("m_TrapIndicator", &KillsBar::m_TrapIndicator);
    type.Field("arrivalImg", &KillsBar::arrivalImg);
    type.Field("successImg", &KillsBar::successImg);
    type.Field("m_TrapIndicatorHelp", &KillsBar::m_TrapIndicatorHelp);
    type.Field("slideSpeed", &KillsBar::slideSpeed);
    type.State("m_SliderBarValue", &KillsBar::m_SliderBarValue);
    type.State("m_HandlePositionX", &KillsBar::m_HandlePositionX);
    type.Method("OnPlay", &KillsBar::OnPlay);
    type.Method("OnRestarted", &KillsBar::OnRestarted);
    type.Method("InstantiateTrapIndicator", &KillsBar::InstantiateTrapIndicator);
    type.Method("SetPositionHandle", &KillsBar::SetPositionHandle);
    type.Method("Show", &KillsBar::Show);
    type.Method("Hide", &KillsBar::Hide);
    type.Method("Load", &KillsBar::Load);
}

void KillsBar::OnPlay() {
    InstantiateTrapIndicator(SegmentCount());
    MoveToStep(0);
}

void KillsBar::OnRestarted() {
    // The new segment is not in the level yet, hence the one added here. With four segments a loss
    // puts the step at 4; the bar is then rebuilt for five and the handle goes back to step 3.
    InstantiateTrapIndicator(SegmentCount() + 1);
    MoveToStep(m_SliderBarValue - 1);
}

void KillsBar::InstantiateTrapIndicator(int segmentCount) {
    Orvane::TransformExtensions::ClearChildren(*m_TrapIndicatorContainer);
    m_TrapIndicatorContainerWidth = m_TrapIndicatorContainer->Size().x;
    // A width of 500 and four segments give a spacing of 100, with marks at 100, 200, 300 and 400.
    const float spacing = m_TrapIndicatorContainerWidth / (static_cast<float>(segmentCount) + 1.0f);

    m_HandlePositionX = {0.0f};
    for (int number = 1; number <= segmentCount; ++number) {
        const float x = spacing * static_cast<float>(number);
        Instantiate(m_TrapIndicator, m_TrapIndicatorContainer)
            ->GetTransform()
            .SetLocalPosition(Axis::RIGHT * x);
        // The handle rests halfway to the next mark, and at the right end after the last. In the
        // same example its positions are 0, 150, 250, 350 and 500.
        m_HandlePositionX.push_back(number < segmentCount ? x + spacing * 0.5f
                                                          : m_TrapIndicatorContainerWidth);
    }
}

void KillsBar::SetPositionHandle() {
    // Update runs before any marks have been built, when there is no position to use.
    if (m_HandlePositionX.empty()) return;
    // The clamp keeps a step outside the table at the nearest end, such as -1 after a restart from
    // step 0.
    const float x =
        m_HandlePositionX[Clamp<std::ptrdiff_t>(m_SliderBarValue, 0, std::ssize(m_HandlePositionX) - 1)];
    m_Handle->SetLocalPosition(Axis::RIGHT * x);
    SliderBar->SetValue(InverseLerp(0.0f, m_TrapIndicatorContainerWidth, x));
}

void KillsBar::Awake() {
    GameManager::instance->onPlayPressed.Add(this, &KillsBar::OnPlay);
    GameManager::instance->onRestarted.Add(this, &KillsBar::OnRestarted);
    ShowLevelNumber();

    Level& level = *Level::instance;
    level.loaded.Add(this, [this] {
        // Set directly because MoveToStep leaves the slider alone while the table is empty.
        SliderBar->SetValue(0.0f);
        ShowLevelNumber();
        MoveToStep(0);
    });
    level.trapPassed.Add(this, [this] { MoveToStep(m_SliderBarValue + 1); });
    // The last step, so the handle jumps to the right end wherever the crowd was lost.
    level.lost.Add(this, [this] { MoveToStep(SegmentCount()); });
}

void KillsBar::ShowLevelNumber() {
    runnerCountText->SetText(std::to_string(LevelNumber(Level::instance->index)));
}

void KillsBar::MoveToStep(int step) {
    m_SliderBarValue = step;
    SetPositionHandle();
}

}  // namespace Tollan
