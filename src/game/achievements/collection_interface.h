#pragma once

#include "engine/scene/rect_transform.h"
#include "engine/ui/label.h"
#include "game/screens/sliding_panel.h"
#include "game/tollan.h"

namespace Tollan {

class TrapElement;

/// The trap collection: a cell for each trap that a level uses, in the order in which the player meets them.
class CollectionInterface : public SlidingPanel {
public:
    static void Reflect(Type<CollectionInterface>& type);

    /// The traps that some level uses.
    static int GetImplementedTrapCount();

    /// Builds the cells. The record must be loaded.
    void Load();
    void Show();
    void Hide();
    void Unlock(int trapIndex);
    /// False for a trap that no level uses.
    Ref<TrapElement> GetTrapElementByTrapIndex(int trapIndex) const;

    Ref<TrapElement> CreateElement();
    void Reorder();
    /// Makes the grid's parent tall enough for two columns of cells.
    void SetContentHeight();
    void Clear();
    void Refresh() {}

    Ref<RectTransform> gridHolder;
    Ref<SceneObject> trapElementTemplate;         ///< Carries a `TrapElement`.
    Ref<SceneObject> trapElementUnknownTemplate;  ///< The last cell, which stands for traps to come.
    std::vector<Ref<Label>> progressionTexts;     ///< For the designer; the code does not read them.

    std::vector<Ref<TrapElement>> elements;
    // Each forgets its listeners when raised.
    Event<> shown;
    Event<> closed;
};

}  // namespace Tollan
