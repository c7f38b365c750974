#pragma once

#include "engine/ui/button.h"
#include "engine/ui/image.h"
#include "game/tollan.h"

namespace Tollan {

class SizeAnimation;

/// One skin's cell in the panel.
class ItemButton : public Component {
public:
    static void Reflect(Type<ItemButton>& type);

    void Load(int index);
    /// Takes the look that the record calls for, without the equipped mark.
    void Refresh();
    void Unlock();
    void Lock();
    /// Lights it up during a roll.
    void Highlight();
    /// Pulses for a win that is not yet enough.
    void ShowPartialWin();
    void Select() { check->SetEnabled(true); }
    void Unselect() { check->SetEnabled(false); }
    /// Equips an owned skin; for a locked one, names its achievement.
    void Click();
    void Progression(int /*value*/, int /*max*/) {}

    Ref<Image> preview;
    Ref<Image> check;  ///< The equipped mark.
    Ref<Image> background;
    Ref<SceneObject> lockImage;
    Ref<SizeAnimation> sizeAnimation;

    // For the designer; the code does not read them.
    Ref<Image> backgroundLock;
    Ref<Button> button;

    int id = 0;

private:
    bool IsOwned() const;
};

}  // namespace Tollan
