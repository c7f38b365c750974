#pragma once

#include <vector>

#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// Shows its children one after another, round and round.
class FrameByFrameAnimation : public Component {
public:
    static void Reflect(Type<FrameByFrameAnimation>& type);

    float m_DelayBetweenFrames = 0.5f;

private:
    void Awake() override;
    void Update() override;

    std::vector<Ref<SceneObject>> m_Frames;
    int m_FrameCount = 0;
    int m_CurrentFrame = 0;
    float m_Clock = 0.0f;
};

}  // namespace Orvane::UI::Widgets
