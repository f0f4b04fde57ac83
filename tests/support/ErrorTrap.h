#pragma once

#include <string>
#include <vector>

// Collects engine errors, and fails the test with any that it has not taken by the end.
class ErrorTrap {
public:
    ErrorTrap();
    ~ErrorTrap();

    std::vector<std::string> Take();

private:
    std::vector<std::string> _errors;
};
