/*
 * Builds one dot for each use and recolours them from first to last as uses are spent. The list
 * holds the dots still available, while the spent ones stay on screen as children.
 */
#include "game/screens/widgets/use_count_layout.h"

#include "engine/scene/instantiate.h"
#include "foundation/extensions/transform_extensions.h"

namespace Tollan {

void UseCountLayout::Reflect(Type<UseCountLayout>& type) {
    type.Field("useTemplate", &UseCountLayout::useTemplate);
    type.Field("availableColor", &UseCountLayout::availableColor);
    type.Field("usedColor", &UseCountLayout::usedColor);
    type.State("uses", &UseCountLayout::uses);
    type.Method("Initialize", &UseCountLayout::Initialize);
    type.Method("Use", &UseCountLayout::Use);
    type.Method("Clear", &UseCountLayout::Clear);
}

void UseCountLayout::Initialize(int count, int /*alreadyUsed*/) {
    // Starting from nothing lets a second call rebuild the row without keeping old dots.
    Clear();
    // A count of 3 gives three dots; 1, 0 or a negative count leaves the row empty.
    if (count < 2) return;
    while (std::ssize(uses) < count) {
        const Ref<Image> dot = Instantiate(useTemplate, GetTransform())->GetComponent<Image>();
        dot->color = availableColor;
        dot->SetEnabled(true);
        uses.push_back(dot);
    }
}

void UseCountLayout::Use() {
    if (uses.empty()) return;
    uses.front()->color = usedColor;
    // Dropping the spent dot makes the next one the front. Once none are left, further calls do
    // nothing.
    uses.erase(uses.begin());
}

void UseCountLayout::Clear() {
    Orvane::TransformExtensions::ClearChildren(GetTransform());
    uses.clear();
}

}  // namespace Tollan
