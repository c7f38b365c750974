/*
 * Turns one track of a clip from data into something that can be sampled. Read parses the address,
 * finds the driven channels from a suffix such as ".x" or else from the width of the keys, and
 * draws a curve for each. Channels that never change are reduced to a number in steady, so Sample
 * evaluates only the moving ones.
 */
#include "engine/animation/clip_track.h"

#include "engine/animation/curve_sketch.h"
#include "engine/reflect/access.h"
#include "engine/reflect/registry.h"
#include "engine/scene/transform.h"

namespace Engine {
namespace {

// Tries the whole path at each object before going down into its children, so the first match in
// depth-first order wins.
Transform* FindBelow(const Transform& parent, std::string_view path) {
    if (Transform* found = parent.Find(path).Get()) return found;
    for (const Transform* child : parent.Children()) {
        if (Transform* found = FindBelow(*child, path)) return found;
    }
    return nullptr;
}

/// One number stands for every channel.
float ChannelOf(const Value& value, int channel) {
    if (value.IsBool()) return value.AsBool() ? 1.0f : 0.0f;
    if (value.IsText()) {
        const auto color = FromValue<Color>(value);
        return Vector4(color.r, color.g, color.b, color.a)[channel];
    }
    if (!value.IsList()) return FromValue<float>(value);
    if (channel >= std::ssize(value.AsList())) throw ValueError("a key has too few numbers");
    return FromValue<float>(value.AsList()[channel]);
}

/// The channels that the keys spell out.
Vector4 MaskOf(const Value::List& keys) {
    // The last key that holds a list sets the width. Keys of single numbers, bools or colours
    // leave it at four.
    int width = ClipTrack::CHANNEL_COUNT;
    for (const Value& key : keys) {
        const Value::List& items = key.AsList();
        if (items.size() > 1 && items[1].IsList()) width = static_cast<int>(items[1].AsList().size());
    }
    if (width < 1 || width > ClipTrack::CHANNEL_COUNT) throw ValueError("a value has one to four numbers");
    return Vector4(1, width > 1, width > 2, width > 3);
}

AnimationCurve ReadChannel(const Value::List& keys, int channel, std::optional<Ease> defaultEase,
                           bool loops) {
    CurveSketch sketch;
    for (const Value& data : keys) {
        auto key =
            CurveSketch::ReadKey(data, [channel](const Value& value) { return ChannelOf(value, channel); });
        // A bool has nothing between its two values, so it steps. Keys of three or four items have
        // already named their ease or tangents, and the default must not replace them.
        if (data.AsList().size() == 2) key.ease = data.AsList()[1].IsBool() ? Ease::Step : defaultEase;
        sketch.Add(key);
    }
    return sketch.Draw(loops);
}

// Equal values are not enough: a slope other than 0 makes the curve swing out between two equal
// keys.
bool IsSteady(const AnimationCurve& curve) {
    return std::ranges::all_of(curve.Keys(), [&](const Keyframe& key) {
        return key.value == curve.Keys().front().value && key.inTangent == 0.0f && key.outTangent == 0.0f;
    });
}

}  // namespace

ClipAddress ClipAddress::Parse(std::string_view text) {
    ClipAddress address;
    if (const auto colon = text.find(':'); colon != text.npos) {
        address.object = text.substr(0, colon);
        text.remove_prefix(colon + 1);
    }
    // Only a leading capital marks a type. "Door:Light.color" splits into Door, Light and color,
    // while "position.x" stays whole as the member.
    if (auto dot = text.find('.'); dot != text.npos && text[0] >= 'A' && text[0] <= 'Z') {
        // A type's name may have dots of its own.
        while (!Registry::Find(text.substr(0, dot)) && dot != text.rfind('.')) dot = text.find('.', dot + 1);
        // If no prefix names a type, the search has stopped at the last dot, and this lookup
        // throws.
        address.type = &Registry::Get(text.substr(0, dot));
        text.remove_prefix(dot + 1);
    }
    address.member = text;
    return address;
}

Transform& ClipAddress::FindObject(Transform& root) const {
    Transform* found = object.empty() ? &root : FindBelow(root, object);
    if (!found) throw ValueError(fmt::format("there is no object \"{}\"", object));
    return *found;
}

ClipTrack ClipTrack::Read(std::string_view address, const Value& data, std::optional<Ease> defaultEase,
                          bool loops) {
    // Only a list that begins with a list is taken for keys. Anything else, such as [1, 0, 0], is
    // one value and becomes a single key at time 0.
    const bool hasKeys = data.IsList() && !data.AsList().empty() && data.AsList().front().IsList();
    const Value::List keys = hasKeys ? data.AsList() : Value::List{Value(Value::List{0, data})};

    ClipTrack track;
    track.address = ClipAddress::Parse(address);
    if (!track.SelectChannel()) track.mask = MaskOf(keys);
    for (int channel = 0; channel < CHANNEL_COUNT; ++channel) {
        if (track.mask[channel] == 0.0f) continue;
        AnimationCurve curve = ReadChannel(keys, channel, defaultEase, loops);
        // The channels share the same key times, so it does not matter which one sets this last.
        track.duration = curve.Duration();
        if (IsSteady(curve)) {
            track.steady[channel] = curve.Evaluate(0.0f);
        } else {
            track.moving.push_back({channel, std::move(curve)});
        }
    }
    return track;
}

Vector4 ClipTrack::Sample(float time) const {
    Vector4 value = steady;
    for (const Channel& channel : moving) value[channel.index] = channel.curve.Evaluate(time);
    return value;
}

bool ClipTrack::SelectChannel() {
    std::string& member = address.member;
    // At least one character must come before the dot, so the member is never left empty.
    if (member.size() < 3 || member[member.size() - 2] != '.') return false;
    const auto letter = std::string_view("xyzwrgba").find(member.back());
    if (letter == std::string_view::npos) return false;
    // Both spellings share the four channels: "g" is at index 5, and 5 % 4 is 1, the same as "y".
    mask[static_cast<int>(letter) % CHANNEL_COUNT] = 1.0f;
    member.resize(member.size() - 2);
    return true;
}

}  // namespace Engine
