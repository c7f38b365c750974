/*
 * Keeps the listeners of an event in a shared list that is replaced, not edited, at each change.
 * Adding and removing start from a copy without dead owners, while `Dispatch` walks the list it
 * found at its start. A listener may therefore add or remove others, or itself, and the change
 * counts from the next dispatch.
 */
#include "engine/core/event.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/errors.h"

namespace Engine {

void EventBase::RemoveAll(const Object* owner) {
    Subscriptions kept = Living();
    std::erase_if(kept, [&](const auto& listener) { return listener->owner.Get() == owner; });
    listeners = std::make_shared<Subscriptions>(std::move(kept));
}

bool EventBase::HasListeners() const {
    return !Living().empty();
}

void EventBase::Subscribe(const Object* owner, MethodKey key, std::function<void(void*)> call) {
    if (!owner) throw std::invalid_argument("A listener needs an owner");
    Subscriptions kept = Living();
    kept.push_back(std::make_shared<Subscription>(Subscription{owner, key, std::move(call)}));
    listeners = std::make_shared<Subscriptions>(std::move(kept));
}

void EventBase::Unsubscribe(const Object* owner, MethodKey key) {
    Subscriptions kept = Living();
    const auto latest = std::find_if(kept.rbegin(), kept.rend(), [&](const auto& listener) {
        return listener->owner.Get() == owner && listener->key == key;
    });
    // The search runs from the back to find the latest match. `base()` points one past it, hence
    // the `std::prev`.
    if (latest != kept.rend()) kept.erase(std::prev(latest.base()));
    listeners = std::make_shared<Subscriptions>(std::move(kept));
}

void EventBase::Dispatch(void* arguments) const {
    const auto snapshot = listeners;
    if (!snapshot) return;
    for (const auto& listener : *snapshot) {
        // The owner is checked right before its call, since an earlier listener may have destroyed
        // it.
        if (listener->owner) Guarded(listener->owner.Get(), [&] { listener->call(arguments); });
    }
}

EventBase::Subscriptions EventBase::Living() const {
    Subscriptions living = listeners ? *listeners : Subscriptions();
    std::erase_if(living, [](const auto& listener) { return !listener->owner; });
    return living;
}

}  // namespace Engine
