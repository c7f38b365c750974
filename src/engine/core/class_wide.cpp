#include "engine/core/class_wide.h"

namespace Engine {
namespace {

ClassWideSlot* newest = nullptr;

}  // namespace

void ClassWideSlot::ResetAll() {
    // A destructor may bring another value back to life; that one is then the newest, and goes next.
    while (ClassWideSlot* slot = newest) {
        newest = slot->older;
        slot->destroy(std::exchange(slot->value, nullptr));
    }
}

void ClassWideSlot::Hold(void* newValue, void (*destroyValue)(void*)) {
    value = newValue;
    destroy = destroyValue;
    older = std::exchange(newest, this);
}

}  // namespace Engine
