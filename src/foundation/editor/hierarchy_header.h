#pragma once

#include <string>

#include "foundation/orvane.h"

namespace Orvane::EditorTools::HeaderEditor {

enum class HeaderType { Default, Dotted, Custom };
enum class HeaderAlignment { Start, Center, End };

/// A caption among a scene's objects.
class HierarchyHeader : public Component {
public:
    static void Reflect(Type<HierarchyHeader>& type);

    /// For an editing tool to call whenever it draws the scene.
    void MoveToOrigin() { GetTransform().SetPosition({}); }

    std::string title = "Header";
    HeaderType type = HeaderType::Default;
    HeaderAlignment alignment = HeaderAlignment::Start;
};

}  // namespace Orvane::EditorTools::HeaderEditor
