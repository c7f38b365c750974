#pragma once

#include <string>

#include "foundation/orvane.h"

namespace Orvane::Audio {

/// Marks the enumeration whose values stored audio-event numbers stand for. It must be registered.
///
///     inline void Reflect(Type<MySounds>& type) { type.Mark(Audio::AudioEnumAttribute()); }
struct AudioEnumAttribute : Attribute {};

/// An audio event. A value of any enumeration converts to the event of its name.
struct AudioEventName {
    template <class E>
    requires std::is_enum_v<E> AudioEventName(E value) : text(EnumName(value)) {}
    explicit AudioEventName(std::string text) : text(std::move(text)) {}

    std::string text;
};

}  // namespace Orvane::Audio
