/*
 * Keeps the ordered traps and an index to the current one, and passes selection and button presses
 * on to it. Select closes the former trap, opens the new one, moves the camera and then raises its
 * own event. GetTrap checks the index, so the button calls do nothing when no trap is current.
 */
#include "game/traps/traps.h"

#include "engine/device/input.h"
#include "game/camera/camera_controller.h"
#include "game/flow/game_manager.h"
#include "game/traps/trap.h"

namespace Tollan {
namespace {

constexpr float VIEW_DISTANCE = 25.0f;
const Vector3 VIEW_OFFSET{0.0f, 2.0f, 0.0f};

}  // namespace

void Traps::Reflect(Type<Traps>& type) {
    type.State("list", &Traps::list);
    type.State("index", &Traps::index);
    type.State("active", &Traps::active);
    type.Method("Initialize", &Traps::Initialize);
    type.Method("Refresh", &Traps::Refresh);
    type.Method("Select", &Traps::Select);
    type.Method("Next", &Traps::Next);
    type.Method("Previous", &Traps::Previous);
    type.Method("Deselect", &Traps::Deselect);
    type.Method("Activate", &Traps::Activate);
    type.Method("Desactivate", &Traps::Desactivate);
    type.Method("ActivateButtonDown", &Traps::ActivateButtonDown);
    type.Method("ActivateButtonUp", &Traps::ActivateButtonUp);
}

void Traps::Initialize(bool activate) {
    // Select refuses 0 on an empty list, so the index then stays at -1.
    index = -1;
    Select(0);
    if (activate) {
        Activate();
    } else {
        Desactivate();
    }
}

void Traps::Refresh() {
    for (const Ref<Trap>& trap : list) trap->Initialize();
}

void Traps::Clear() {
    list.clear();
    index = -1;
}

void Traps::Select(int id) {
    if (id < 0 || id >= std::ssize(list)) return;
    // Must come before the index changes, since GetTrap reads it.
    if (const Ref<Trap> former = GetTrap()) former->Deselect();
    index = id;
    list[id]->Select();
    CameraController::instance->FocusOn(list[id]->GetTransform().Position() + VIEW_OFFSET, VIEW_DISTANCE,
                                        true);
    CameraController::instance->PlaceCameraInGame();
    onTrapSelected.Raise();
}

void Traps::Previous() {
    // With no current trap it starts from the end: of four traps, 4 - 1 selects the last. From the
    // first, -1 is refused, so it does not wrap round.
    Select((GetTrap() ? index : static_cast<int>(list.size())) - 1);
}

void Traps::Deselect() {
    const Ref<Trap> trap = GetTrap();
    if (!trap) return;
    // The index is kept, so GetTrap still returns this trap.
    trap->Deselect();
    onTrapUnused.Raise();
}

Ref<Trap> Traps::GetTrap() const {
    return index >= 0 && index < std::ssize(list) ? list[index] : Ref<Trap>();
}

void Traps::Desactivate() {
    active = false;
    // Counts as letting go of the button, so the current trap gets its Unused call.
    ActivateButtonUp();
}

void Traps::ActivateButtonDown() {
    const Ref<Trap> trap = GetTrap();
    if (!trap) return;
    trap->Use();
    onTrapUsed.Raise();
}

void Traps::ActivateButtonUp() {
    if (const Ref<Trap> trap = GetTrap()) trap->Unused();
}

void Traps::Update() {
    if (active && GameManager::instance->IsDebugMode() && Input::WasKeyPressed(Key::Space))
        ActivateButtonDown();
}

}  // namespace Tollan
