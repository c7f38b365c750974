/*
 * Registers the component's fields and its method under fixed names, through which code that works
 * by reflection can reach them.
 */
#include "foundation/editor/hierarchy_header.h"

namespace Orvane::EditorTools::HeaderEditor {

void HierarchyHeader::Reflect(Type<HierarchyHeader>& type) {
    type.Field("title", &HierarchyHeader::title);
    type.Field("type", &HierarchyHeader::type);
    type.Field("alignment", &HierarchyHeader::alignment);
    type.Method("MoveToOrigin", &HierarchyHeader::MoveToOrigin);
}

}  // namespace Orvane::EditorTools::HeaderEditor
