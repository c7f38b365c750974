#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/image.h"
#include "engine/ui/label.h"
#include "game/tollan.h"

namespace Tollan {

class SizeAnimation;

/// One trap's cell in the collection.
class TrapElement : public Component {
public:
    static void Reflect(Type<TrapElement>& type);

    /// Shows that trap, locked.
    void Load(int trapIndex, int firstLevel);
    void Lock() { SetLocked(true); }
    void Unlock() { SetLocked(false); }
    /// For a locked trap, tells at which level it comes.
    void Click();
    void Highlight() { highlighted = true; }
    void UnHighlight() { highlighted = false; }

    Ref<SizeAnimation> sizeAnimation;
    Ref<RectTransform> rt;
    Ref<Image> background;
    Ref<Image> img;
    Ref<Image> mask;
    Ref<Label> txt;
    Color textUnlockColor;
    Color textLockColor;
    Color backgroundUnlockColor;
    Color backgroundLockColor;
    Color maskUnlockColor;
    Color maskLockColor;

    int id = 0;     ///< The trap's index in the library.
    int where = 0;  ///< The index of the first level that uses it.
    bool locked = true;
    bool highlighted = false;

private:
    void SetLocked(bool value);
};

}  // namespace Tollan
