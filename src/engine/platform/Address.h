#pragma once

#include <string_view>

// Whether an address from outside may be handed to the browser or a store: it has a scheme and names no local file.
bool IsRemoteAddress(std::string_view address);
