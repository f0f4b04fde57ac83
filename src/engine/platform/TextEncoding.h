#pragma once

#include <string>
#include <string_view>

// The bytes of a UTF-8 text in the character set of that name ("ASCII", "UTF-16LE", "GB18030"). Throws
// std::invalid_argument when the set is unknown or cannot hold the text.
std::string EncodeText(std::string_view text, const std::string& encoding);
