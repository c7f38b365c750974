#pragma once

namespace Orvane::MobileToolkit::GDPR {

/// A service that can forget the user. `ForgetUser` reaches every registered class that names it as a base.
class IGDPRForgettable {
public:
    virtual ~IGDPRForgettable() = default;

    virtual void GDPRForgetUser() = 0;
};

}  // namespace Orvane::MobileToolkit::GDPR
