/*
 * Registers the spawner's four object references and its spawning method by name; the burst itself
 * is left to derived classes, as InstantiateObject is pure virtual.
 */
#include "ui/widgets/ui_object_instantiator.h"

namespace Orvane::UI::Widgets {

void UIObjectInstantiator::Reflect(Type<UIObjectInstantiator>& type) {
    type.Field("m_UIHolder", &UIObjectInstantiator::m_UIHolder);
    type.Field("m_Instanciator", &UIObjectInstantiator::m_Instanciator);
    type.Field("m_ObjectInstantiator", &UIObjectInstantiator::m_ObjectInstantiator);
    type.Field("m_Template", &UIObjectInstantiator::m_Template);
    type.Method("InstantiateObject", &UIObjectInstantiator::InstantiateObject);
}

}  // namespace Orvane::UI::Widgets
