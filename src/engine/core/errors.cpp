#include "engine/core/errors.h"

#include "engine/core/class_wide.h"
#include "engine/core/log.h"
#include "engine/core/ref.h"

namespace Engine {
namespace {

ClassWide<bool> loadFailed;

}  // namespace

void Guarded(const Object* context, FunctionRef<void()> action) {
    const Ref<const Object> subject = context;  // The action may destroy it.
    try {
        action();
    } catch (const LoadError& error) {
        if (!loadFailed) Log::Error(error.what());
        loadFailed = true;
    } catch (const std::exception& error) {
        // After broken data, whatever else fails only follows from it.
        if (!loadFailed) Log::Error(error.what(), subject.Get());
    }
}

bool HasLoadFailed() {
    return loadFailed.Get();
}

}  // namespace Engine
