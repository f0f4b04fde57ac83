#pragma once

#include <string>
#include <string_view>

// A byte that is no part of a well-formed character counts as one U+FFFD.

// Removes the first character from a text that is not empty.
char32_t TakeCharacter(std::string_view& text);
int CharacterCount(std::string_view text);
std::string FirstCharacters(std::string_view text, int count);
