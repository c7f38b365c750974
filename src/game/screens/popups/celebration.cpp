/*
 * Fills in a combo's celebration, with the count in one label and the praise in another, each at a
 * random tilt; InterfaceManager decides whether there is one.
 */
#include "game/screens/popups/celebration.h"

#include <fmt/format.h>

#include "engine/core/random.h"
#include "game/screens/interface_manager.h"

namespace Tollan {

void Celebration::Reflect(Type<Celebration>& type) {
    type.Field("killText", &Celebration::killText);
    type.Field("skullTransform", &Celebration::skullTransform);
    type.Field("range", &Celebration::range);
    type.Method("UpdateCelebrationText", &Celebration::UpdateCelebrationText);
}

void Celebration::UpdateCelebrationText(float count, float max) {
    InterfaceManager& im = *InterfaceManager::instance;
    const auto word = im.BeginCelebration(count, max);
    // Leaves before any label changes, so a celebration still on show keeps its text and tilt.
    if (!word) return;
    killText->SetText(fmt::format("+{}!", count));
    im.celebrationText->SetText(*word);
    Tilt(im.celebrationText->GetTransform());
    Tilt(*skullTransform);
}

// Each call draws its own angle, so the word and the skull lean differently: with a range of 15,
// anywhere from -15 to 15 degrees.
void Celebration::Tilt(Transform& transform) const {
    transform.SetEulerAngles(Axis::FORWARD * Random::Range(-range, range));
}

}  // namespace Tollan
