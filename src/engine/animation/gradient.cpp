/*
 * Reads a gradient from a bare list of [time, colour] pairs and finds its colour at a given time
 * by blending the keys on either side. Times outside the keys take the nearest end's colour.
 */
#include "engine/animation/gradient.h"

#include "engine/reflect/access.h"

namespace Engine {

void Gradient::Key::Reflect(Type<Key>& type) {
    type.Field("time", &Key::time);
    type.Field("color", &Key::color);
    type.Shorthand([](Key& key, const Value& data, const Resolver&) {
        const Value::List& items = data.AsList();
        if (items.size() != 2) throw ValueError("a key is [time, colour]");
        key = {FromValue<float>(items[0]), FromValue<Color>(items[1])};
    });
}

void Gradient::Reflect(Type<Gradient>& type) {
    type.Field("keys", &Gradient::keys);
    type.Shorthand(
        [](Gradient& gradient, const Value& data, const Resolver&) { ReadValue(gradient.keys, data); });
}

Color Gradient::Evaluate(float time) const {
    if (keys.empty()) return Colors::WHITE;
    // The search is strict, so of two keys at the same time the later one wins from that time on,
    // which makes a hard edge.
    const auto next = std::ranges::find_if(keys, [time](const Key& key) { return key.time > time; });
    if (next == keys.begin()) return next->color;
    const Key& previous = next[-1];
    if (next == keys.end()) return previous.color;
    return Lerp(previous.color, next->color, InverseLerp(previous.time, next->time, time));
}

}  // namespace Engine
