#pragma once

#include "engine/ui/text/text_layout.h"

namespace Engine {

/// The letters of a text with their look, not yet placed. What is no known tag is shown as it stands.
std::vector<Letter> ReadLetters(std::string_view text, const TextStyle& style);

}  // namespace Engine
