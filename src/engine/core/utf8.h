#pragma once

#include <string>
#include <string_view>

/// Between UTF-8 and whole characters. What is not well formed becomes the replacement character.
namespace Engine::Utf8 {

/// Removes the first character from a text that is not empty, and returns it.
char32_t TakeFirst(std::string_view& text);

std::u32string Decode(std::string_view text);
std::string Encode(std::u32string_view characters);

/// In any script.
bool IsLetter(char32_t character);

}  // namespace Engine::Utf8
