#pragma once

#include <algorithm>
#include <functional>
#include <vector>

#include "foundation/orvane.h"

/// The user's consent to personalised ads and to analytics. With no toolkit object, no panel opens.
namespace Orvane::MobileToolkit::GDPR {

using ConsentCallback = std::function<void()>;

/// Raised when the manage-data panel has stored new answers.
inline ClassWide<Event<>> OnConsentChanged;
inline ClassWide<std::vector<ConsentCallback>> _ConsentCallbacks;

/// Opens the first-run panel if an answer is due. The callback runs after that answer, or else at once.
void AskConsentIfNeeded(ConsentCallback callback = {});

/// Has `callback` run once when the first-run panel is accepted, unless an equal one waits already.
template <std::equality_comparable Callback>
void AddConsentCallback(Callback callback) {
    const auto isSame = [&](const ConsentCallback& listed) {
        const Callback* other = listed.target<Callback>();
        return other && *other == callback;
    };
    if (std::ranges::none_of(_ConsentCallbacks.Get(), isSame)) _ConsentCallbacks->push_back(callback);
}

/// The same for a method, which is skipped if its owner is gone by then.
template <class Owner>
void AddConsentCallback(Owner* owner, void (Owner::*method)()) {
    struct MethodCall {
        void operator()() const {
            if (owner) (*owner.*method)();
        }
        bool operator==(const MethodCall&) const = default;

        Ref<Owner> owner;
        void (Owner::*method)();
    };
    AddConsentCallback(MethodCall{owner, method});
}

void InvokeConsentCallbacks();
void InvokeChangeSettingsCallbacks();

/// Opens the manage-data panel.
void ChangeGDPRSettings();
/// Tells every forgettable service. The consents stay as they are.
void ForgetUser();

}  // namespace Orvane::MobileToolkit::GDPR
