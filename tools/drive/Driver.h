#pragma once

#include <string>
#include <string_view>

class Harness;

// Carries out one line of the driver's language (docs/driver.md) and gives the answer: one line of JSON, which is
// {"error": ...} when the command cannot be done.
std::string RunCommand(Harness& game, std::string_view line);
