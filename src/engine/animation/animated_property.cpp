/*
 * Lets an animation clip read and write one property of an object through a common form of four
 * channels. The constructor resolves an address to a target and a kind, then keeps the present
 * value as the rest. Read turns the property into channels and Write turns channels back, under a
 * mask that tells which of them the clip drives. Component fields are reached by path through
 * reflection and must be of one of a fixed set of types.
 */
#include "engine/animation/animated_property.h"

#include "engine/reflect/access.h"

namespace Engine {
namespace {

// Bools and ints arrive here too, by implicit conversion: true becomes 1.
Vector4 ToChannels(float number) {
    return {number, 0, 0, 0};
}
Vector4 ToChannels(Vector2 vector) {
    return {vector, 0, 0};
}
Vector4 ToChannels(Vector3 vector) {
    return {vector, 0};
}
Vector4 ToChannels(Color color) {
    return {color.r, color.g, color.b, color.a};
}
/// From -180 to 180 degrees, so that a slight turn blends the short way.
Vector4 ToChannels(Quaternion rotation) {
    // An angle of 350 becomes 530, then 170 after the modulo, and ends as -10.
    return ToChannels(glm::mod(EulerAngles(rotation) + 180.0f, 360.0f) - 180.0f);
}

template <class T>
T FromChannels(Vector4 channels) {
    // Blended channels may lie between the values a type can hold, so a bool switches at 0.5 and
    // an int is rounded. The vector types take their leading channels and drop the rest.
    if constexpr (std::is_same_v<T, bool>) {
        return channels.x >= 0.5f;
    } else if constexpr (std::is_same_v<T, int>) {
        return RoundToInt(channels.x);
    } else if constexpr (std::is_same_v<T, float>) {
        return channels.x;
    } else if constexpr (std::is_same_v<T, Color>) {
        return {channels.r, channels.g, channels.b, channels.a};
    } else if constexpr (std::is_same_v<T, Quaternion>) {
        return Euler(Vector3(channels));
    } else {
        return T(channels);
    }
}

/// Shows the field to `visit` as the one of the types that it is.
template <class... T, class Visitor>
bool VisitAsOneOf(Slot field, const Visitor& visit) {
    // Each type has one descriptor, so comparing addresses identifies it. The fold stops at the
    // first match, after the visitor has run, and gives false when no type fits.
    return ((field.type == &TypeOf<T>() && (visit(*static_cast<T*>(field.address)), true)) || ...);
}

template <class Visitor>
void VisitField(Component& holder, std::string_view path, Access access, const Visitor& visit) {
    VisitPath(SlotOf(holder), path, access, [&](Slot field) {
        if (!VisitAsOneOf<float, Color, Vector2, Vector3, Quaternion, bool, int>(field, visit)) {
            throw ValueError(fmt::format("a clip cannot drive a {}", field.type->name));
        }
    });
}

}  // namespace

AnimatedProperty::AnimatedProperty(Transform& object, const ClipAddress& address) : target(object) {
    if (address.type) {
        target = object.GetObject().GetComponent(*address.type);
        if (!target)
            throw ValueError(fmt::format("there is no {} on {}", address.type->name, object.Describe()));
    } else if (address.member == "position") {
        kind = Kind::Position;
    } else if (address.member == "rotation") {
        kind = Kind::Rotation;
    } else if (address.member == "scale") {
        kind = Kind::Scale;
    } else if (address.member == "active") {
        kind = Kind::Active;
    }
    if (kind == Kind::Field) field = address.member;
    // Reading at once also tests the address, so a field of an unsupported type throws here and
    // not during playback.
    rest = Read();
}

bool AnimatedProperty::IsSameAs(const AnimatedProperty& other) const {
    // The rest value is left out, so two bindings to one property match even if they were made at
    // different moments.
    return target == other.target && kind == other.kind && field == other.field;
}

void AnimatedProperty::Write(Vector4 value, Vector4 mask) const {
    if (!target) return;
    // A channel with any mask other than 0 is taken whole, without weighting. With a mask of (1,
    // 0, 0, 0), writing x = 5 to a position of (1, 2, 3) gives (5, 2, 3).
    const glm::bvec4 driven = glm::notEqual(mask, Vector4());
    // Angles read back from a rotation need not be the ones that made it, so the other axes keep their rest.
    value = glm::mix(kind == Kind::Rotation ? rest : Read(), value, driven);
    switch (kind) {
        case Kind::Position:
            return target->GetTransform().SetLocalPosition(value);
        case Kind::Rotation:
            return target->GetTransform().SetLocalEulerAngles(value);
        case Kind::Scale:
            return target->GetTransform().SetLocalScale(value);
        case Kind::Active:
            return target->GetObject().SetActive(FromChannels<bool>(value));
        case Kind::Field:
            return WriteField(value);
    }
}

Vector4 AnimatedProperty::Read() const {
    switch (kind) {
        case Kind::Position:
            return ToChannels(target->GetTransform().LocalPosition());
        case Kind::Rotation:
            return ToChannels(target->GetTransform().LocalRotation());
        case Kind::Scale:
            return ToChannels(target->GetTransform().LocalScale());
        case Kind::Active:
            return ToChannels(target->GetObject().ActiveSelf());
        case Kind::Field:
            break;
    }
    Vector4 channels;
    VisitField(*target, field, Access::Inspect, [&](const auto& held) { channels = ToChannels(held); });
    return channels;
}

void AnimatedProperty::WriteField(Vector4 value) const {
    // The field's actual type selects the conversion, so the caller passes channels without
    // knowing what the field holds.
    VisitField(*target, field, Access::Modify, [&]<class T>(T& held) { held = FromChannels<T>(value); });
}

}  // namespace Engine
