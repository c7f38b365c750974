/*
 * Turns a label into a link by adding a button to its object when it wakes.
 */
#include "mobile/consent/gdpr_link.h"

#include "engine/device/device.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"

namespace Orvane::MobileToolkit::GDPR {

void GDPRLink::Reflect(Type<GDPRLink>& type) {
    type.Field("m_Link", &GDPRLink::m_Link);
    type.Method("SetLink", &GDPRLink::SetLink);
}

void GDPRLink::SetLink(const std::string& link) {
    m_Link = link;
    GetComponent<Label>()->SetText(link);
}

void GDPRLink::Awake() {
    // The address is read at the click, so a later `SetLink` needs no new handler.
    GetObject().AddComponent<Button>().onClick.Add(this, [this] { Device::Current().OpenUrl(m_Link); });
}

}  // namespace Orvane::MobileToolkit::GDPR
