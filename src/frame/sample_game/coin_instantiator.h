#pragma once

#include "ui/widgets/ui_object_instantiator.h"

namespace Orvane::GameTemplate::UIWidget {

/// The sample game's coin burst. It is only a show, and pays nothing.
class CoinInstantiator : public UI::Widgets::UIObjectInstantiator {
public:
    static void Reflect(Type<CoinInstantiator>& type);

    /// `parentObject` may be in the UI or in the world.
    void InstantiateObject(int objectNumber, Ref<SceneObject> parentObject) override;

    // The two draws that scatter a coin: its direction, and the root of its distance.
    int GetRandomRadius() const;
    int ClampRadius() const;

    int m_ExplosionRadius = 100;
    bool m_DisplayEveryObject = false;  ///< Otherwise one coin in ten is shown, up to the limit below.
    int m_MaxObjectDisplayed = 100;
};

}  // namespace Orvane::GameTemplate::UIWidget
