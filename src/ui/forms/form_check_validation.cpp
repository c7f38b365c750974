/*
 * Puts a check between a button and its listeners. `Start` moves the button's click event into a
 * member and leaves `NewOnClick` in its place, which either passes the click on or raises the
 * error event. Listeners added to the button after that are not held back.
 */
#include "ui/forms/form_check_validation.h"

#include <utility>

#include "engine/ui/button.h"
#include "ui/forms/form_validator.h"

namespace Orvane::UI::Widgets {

void FormCheckValidation::Reflect(Type<FormCheckValidation>& type) {
    type.Field("m_FormRoot", &FormCheckValidation::m_FormRoot);
    type.Field("m_NOKEvent", &FormCheckValidation::m_NOKEvent);
    type.State("m_LatestErrorMessage", &FormCheckValidation::m_LatestErrorMessage);
    type.Method("CheckValidation", &FormCheckValidation::CheckValidation);
    type.Method("NewOnClick", &FormCheckValidation::NewOnClick);
}

bool FormCheckValidation::CheckValidation() {
    m_LatestErrorMessage.clear();
    for (const Ref<FormValidator>& validator : m_FormRoot->GetComponentsInChildren<FormValidator>()) {
        if (validator->m_IsSubValidator || validator->IsValid()) continue;
        // The line break counts too: a failed validator with an empty message still adds "\n", so
        // the text is empty only if none failed.
        m_LatestErrorMessage += validator->m_ErrorMessage + "\n";
    }
    return m_LatestErrorMessage.empty();
}

void FormCheckValidation::NewOnClick() {
    if (CheckValidation()) {
        m_BaseButtonEvent.Raise();
    } else {
        // A copy, since a listener that calls `CheckValidation` clears the member while the event
        // is still running.
        m_NOKEvent.Raise(std::string(m_LatestErrorMessage));
    }
}

void FormCheckValidation::Start() {
    Button& button = *GetComponent<Button>();
    m_BaseButtonEvent = std::exchange(button.onClick, {});
    button.onClick.Add(this, &FormCheckValidation::NewOnClick);
}

}  // namespace Orvane::UI::Widgets
