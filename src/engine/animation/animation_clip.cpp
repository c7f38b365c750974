/*
 * Turns clip data into tracks and timed calls, and makes those calls as a player's time passes.
 * `OnAfterDeserialize` has to run before the clip is played, since it empties the raw fields into
 * `tracks` and `calls` and settles the length. Players pass in a running time that is not wrapped;
 * `TimeAt` and `MakeCalls` each fold it into a looping clip for themselves.
 */
#include "engine/animation/animation_clip.h"

#include "engine/core/errors.h"
#include "engine/reflect/access.h"
#include "engine/scene/resources.h"
#include "engine/scene/scene.h"

namespace Engine {

void AnimationClip::Reflect(Type<AnimationClip>& type) {
    type.Mark(AssetFiles("clips"));
    type.Field("name", &AnimationClip::name);
    type.Field("length", &AnimationClip::length);
    type.Field("loop", &AnimationClip::loop);
    type.Field("ease", &AnimationClip::ease);
    type.Field("tracks", &AnimationClip::trackData);
    type.Field("calls", &AnimationClip::callData);
}

void AnimationClip::OnAfterDeserialize() {
    float lastMoment = 0.0f;
    for (const auto& [address, keys] : std::exchange(trackData, {})) {
        try {
            tracks.push_back(ClipTrack::Read(address, keys, ease, loop));
        } catch (const ValueError& error) {
            throw error.Within(address).Within("tracks");
        }
        lastMoment = std::max(lastMoment, tracks.back().duration);
    }
    for (const Value& call : std::exchange(callData, {})) {
        calls.push_back(Call::Read(call));
        lastMoment = std::max(lastMoment, calls.back().time);
    }
    // Stable, so that calls with the same time are made in the order of the data.
    std::ranges::stable_sort(calls, {}, &Call::time);
    // A stated length can add time at the end but cannot cut off keys or calls: 1 with a last key
    // at 1.5 becomes 1.5.
    length = std::max(length, lastMoment);
}

std::string_view AnimationClip::ShortName() const {
    return std::string_view(name).substr(name.rfind('/') + 1);
}

float AnimationClip::TimeAt(double elapsed) const {
    // With a length of 2, 5 seconds give 5 - 2 * 2 = 1. A clip that does not loop gets its time
    // back unclamped.
    if (loop && length > 0.0f) elapsed -= std::floor(elapsed / length) * length;
    return static_cast<float>(elapsed);
}

void AnimationClip::MakeCalls(Transform& root, double from, double to) const {
    for (const Call& call : calls) {
        double due = call.time;
        // Moves the call to its first turn at or after `from`. With length 2 and time 0.5, a step
        // from 4.2 to 4.6 gives 0.5 + 2 * 2 = 4.5, which is due.
        if (loop && length > 0.0f && due < from) due += std::ceil((from - due) / length) * length;
        if (due >= from && due < to) Guarded(&root.GetObject(), [&] { call.Make(root); });
    }
}

AnimationClip::Call AnimationClip::Call::Read(const Value& data) {
    const Value::List& items = data.AsList();
    if (items.size() < 2) throw ValueError("a call is [time, \"Type.Method\"], then its arguments");
    Call call{
        FromValue<float>(items[0]), ClipAddress::Parse(items[1].AsText()), {items.begin() + 2, items.end()}};
    if (!call.address.type || !FindMethod(*call.address.type, call.address.member, call.arguments.size())) {
        throw ValueError(fmt::format("there is no method {} that takes those arguments", items[1].AsText()));
    }
    return call;
}

void AnimationClip::Call::Make(Transform& root) const {
    if (FindMethod(*address.type, address.member, arguments.size()).method->isStatic)
        return void(CallMethod(Slot{address.type}, address.member, arguments, SceneResolver()));
    Ref<Component> target = address.FindObject(root).GetObject().GetComponent(*address.type);
    // Only an address that names no object may fall back on a component found through the scene.
    if (!target && address.object.empty()) target = Scene::FindComponent(*address.type);
    if (!target)
        throw ValueError(fmt::format("there is no {} to call {} on", address.type->name, address.member));
    CallMethod(SlotOf(*target), address.member, arguments, SceneResolver());
}

}  // namespace Engine
