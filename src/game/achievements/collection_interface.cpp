/*
 * Fills a sliding panel with one element for each trap that appears in a level, and unlocks those
 * the player has collected. `Load` rebuilds the grid from the library, the level data and the save
 * record, in an order set by each element's `where`. Later unlocks find their element by trap
 * index. `elements` keeps the order of the library, while the order on screen lives only in the
 * scene's sibling order.
 */
#include "game/achievements/collection_interface.h"

#include <algorithm>
#include <optional>

#include "engine/core/contains.h"
#include "engine/scene/instantiate.h"
#include "foundation/extensions/transform_extensions.h"
#include "game/achievements/trap_element.h"
#include "game/catalogue/library.h"
#include "game/common/raise_once.h"
#include "game/course/game_data.h"
#include "game/flow/game_manager.h"
#include "game/save/save.h"

namespace Tollan {
namespace {

// Searches the levels in order, so the result is the earliest level whose layout holds the trap.
// Empty means that no level uses it.
std::optional<int> FirstLevelWith(int trapIndex) {
    const std::vector<LevelData>& levels = GameManager::gameData->levels;
    for (int index = 0; index < std::ssize(levels); ++index) {
        if (Contains(levels[index].layout, trapIndex)) return index;
    }
    return std::nullopt;
}

}  // namespace

void CollectionInterface::Reflect(Type<CollectionInterface>& type) {
    type.Base<SlidingPanel>();
    type.Field("gridHolder", &CollectionInterface::gridHolder);
    type.Field("trapElementTemplate", &CollectionInterface::trapElementTemplate);
    type.Field("trapElementUnknownTemplate", &CollectionInterface::trapElementUnknownTemplate);
    type.Field("progressionTexts", &CollectionInterface::progressionTexts);
    type.State("elements", &CollectionInterface::elements);
    type.Method("Show", &CollectionInterface::Show);
    type.Method("Hide", &CollectionInterface::Hide);
    type.Method("Unlock", &CollectionInterface::Unlock);
    type.Method("SetContentHeight", &CollectionInterface::SetContentHeight);
    type.Method("Refresh", &CollectionInterface::Refresh);
    type.StaticMethod("GetImplementedTrapCount", &CollectionInterface::GetImplementedTrapCount);
}

// Applies the same test as `Load`, so it matches the number of elements made there: 10 traps of
// which 7 are placed in levels give 7.
int CollectionInterface::GetImplementedTrapCount() {
    int count = 0;
    for (int trap = 0; trap < std::ssize(Library::instance->traps); ++trap)
        count += FirstLevelWith(trap).has_value();
    return count;
}

void CollectionInterface::Load() {
    Clear();
    for (int trap = 0; trap < std::ssize(Library::instance->traps); ++trap) {
        if (const std::optional<int> level = FirstLevelWith(trap)) CreateElement()->Load(trap, *level);
    }
    // The steps from here depend on their order. `Reorder` sends each element to the end of the
    // grid, so the unknown tile has to be made after it to stay last. Unlocking needs the elements
    // to exist.
    Reorder();
    for (const int trap : Save::data->collection) Unlock(trap);
    Instantiate(trapElementUnknownTemplate, gridHolder);
}

void CollectionInterface::Show() {
    SlideUp();
    Save::data->hasSeenCollection = true;
    RaiseOnce(shown);
}

void CollectionInterface::Hide() {
    SlideDown(closed);
    // Takes the highlight off every element, so it does not carry over to the next opening.
    for (const Ref<TrapElement>& element : elements) element->UnHighlight();
}

void CollectionInterface::Unlock(int trapIndex) {
    // A trap without an element is ignored, so the record may name one that no level uses any
    // more.
    if (const Ref<TrapElement> element = GetTrapElementByTrapIndex(trapIndex)) element->Unlock();
}

// Searches by id because positions can differ from trap indices: if only traps 0 and 2 are placed,
// trap 2 is at position 1. Gives an empty reference when there is none.
Ref<TrapElement> CollectionInterface::GetTrapElementByTrapIndex(int trapIndex) const {
    const auto found =
        std::ranges::find(elements, trapIndex, [](const auto& element) { return element->id; });
    return found == elements.end() ? Ref<TrapElement>() : *found;
}

Ref<TrapElement> CollectionInterface::CreateElement() {
    return elements.emplace_back(Instantiate(trapElementTemplate, gridHolder)->GetComponent<TrapElement>());
}

void CollectionInterface::Reorder() {
    // Sorts a copy, so `elements` itself stays in trap order. The sort is stable, so elements with
    // an equal `where` keep that order too.
    std::vector<Ref<TrapElement>> ordered = elements;
    std::ranges::stable_sort(ordered, {}, [](const auto& element) { return element->where; });
    // Moving each one to the end in turn leaves the children in sorted order: `where` values 2, 0,
    // 1 end up as 0, 1, 2.
    for (const Ref<TrapElement>& element : ordered) element->GetTransform().SetAsLastSibling();
}

void CollectionInterface::SetContentHeight() {
    // The height is taken from the first element, so there has to be one.
    if (elements.empty()) return;
    RectTransform& content = gridHolder->Parent()->GetRect();
    // Two elements share a row: 6 elements make 3 rows, and at a height of 200 the content becomes
    // 600 high. Its width is kept.
    const float rows = static_cast<float>(elements.size()) * 0.5f;
    content.SetSize({content.Size().x, elements.front()->rt->Size().y * rows});
}

void CollectionInterface::Clear() {
    // Clears through the holder because the unknown tile is its child too but is not listed in
    // `elements`. Emptying the list as well leaves no references to removed elements.
    Orvane::TransformExtensions::ClearChildren(*gridHolder);
    elements.clear();
}

}  // namespace Tollan
