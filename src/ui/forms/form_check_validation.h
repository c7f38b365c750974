#pragma once

#include <string>

#include "engine/scene/bound_event.h"
#include "foundation/orvane.h"

namespace Orvane::UI::Widgets {

/// Lets the clicks of its object's button through only while the form is valid.
class FormCheckValidation : public Component {
public:
    using ErrorCallback = BoundEvent<const std::string&>;

    static void Reflect(Type<FormCheckValidation>& type);

    /// Asks every validator on an active object, and gathers the messages of those that fail, one a line.
    bool CheckValidation();
    void NewOnClick();

    Ref<Transform> m_FormRoot;
    ErrorCallback m_NOKEvent;  ///< Raised with those messages in place of the click.

private:
    void Start() override;

    std::string m_LatestErrorMessage;
    BoundEvent<> m_BaseButtonEvent;
};

}  // namespace Orvane::UI::Widgets
