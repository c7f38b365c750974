#pragma once

#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

/// A row of dots that counts the uses left.
class UseCountLayout : public Component {
public:
    static void Reflect(Type<UseCountLayout>& type);

    /// A single use gets no dot. All start out available.
    void Initialize(int count, int alreadyUsed);
    void Use();
    void Clear();

    Ref<SceneObject> useTemplate;
    Color availableColor;
    Color usedColor;

private:
    std::vector<Ref<Image>> uses;  ///< The dots still available.
};

}  // namespace Tollan
