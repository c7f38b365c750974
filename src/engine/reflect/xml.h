#pragma once

#include <string>
#include <string_view>

#include "engine/reflect/access.h"

/// Records as XML: the root element is named for the class and holds one element for each stored field. An
/// empty `optional` has no element, and the items of a list are named for their type.
namespace Engine::Xml {

std::string WriteRecord(Slot record);

/// Missing elements leave their fields as they are and unknown ones are skipped. Throws `ValueError` for text
/// that is no document of this class.
void ReadRecord(Slot record, std::string_view text);

}  // namespace Engine::Xml
