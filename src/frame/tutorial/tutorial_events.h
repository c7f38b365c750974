#pragma once

#include "foundation/orvane.h"

namespace Orvane::Tutorial {

/// The names of a tutorial's steps, as the game's own enumeration spells them.
class TutorialEvents : public Asset {
public:
    static constexpr const char* ENUM_NONE_VALUE = "None";

    static void Reflect(Type<TutorialEvents>& type) { type.Field("m_Events", &TutorialEvents::m_Events); }

    const std::vector<std::string>& Events() const { return m_Events; }
    std::string GetEvent(int index) const {
        return index >= 0 && index < std::ssize(m_Events) ? m_Events[index] : ENUM_NONE_VALUE;
    }

private:
    std::vector<std::string> m_Events;
};

}  // namespace Orvane::Tutorial
