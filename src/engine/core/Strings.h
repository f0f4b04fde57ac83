#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

// Keeps empty pieces.
std::vector<std::string> Split(std::string_view text, std::string_view separator);
// The runs of characters between blanks and line breaks.
std::vector<std::string_view> Words(std::string_view text);
std::string_view Trim(std::string_view text);
// Of ASCII letters only.
std::string ToLower(std::string_view text);

// The whole text, blanks around it aside, must be the number. The decimal point is "." in every locale.
std::optional<int> ParseInt(std::string_view text);
std::optional<float> ParseFloat(std::string_view text);

// The name of a type as it is written in the source.
std::string TypeName(const std::type_info& type);
