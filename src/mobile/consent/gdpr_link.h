#pragma once

#include <string>

#include "foundation/orvane.h"

namespace Orvane::MobileToolkit::GDPR {

/// Makes the label on its object open a web address. The label must take touches.
class GDPRLink : public Component {
public:
    static void Reflect(Type<GDPRLink>& type);

    /// Also shows the address as the label's text.
    void SetLink(const std::string& link);

private:
    void Awake() override;

    std::string m_Link;
};

}  // namespace Orvane::MobileToolkit::GDPR
