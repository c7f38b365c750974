#pragma once

#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "engine/ui/shadow.h"
#include "game/tollan.h"

namespace Tollan {

/// Makes a button invisible, but no less usable, while a tester has hidden the interface for a capture. A
/// `CanvasGroup` on its object fades what the three fields do not reach, such as icons and outlines.
class UnactiveButton : public Component {
public:
    static void Reflect(Type<UnactiveButton>& type);

    Ref<Image> img;
    Ref<Shadow> shadow;  ///< Optional.
    Ref<Label> text;     ///< Optional.

private:
    void OnEnable() override;
};

}  // namespace Tollan
