/*
 * Gathers engine errors through a listener for as long as it lives; a test that expects an error
 * must take it before the end.
 */
#include "support/ErrorTrap.h"

#include <gtest/gtest.h>

#include <utility>

#include "engine/core/Log.h"

ErrorTrap::ErrorTrap() {
    SetErrorListener([this](const std::string& error) { _errors.push_back(error); });
}

ErrorTrap::~ErrorTrap() {
    // The listener holds this object's address, so it is removed before the object goes.
    SetErrorListener(nullptr);
    for (const std::string& error : _errors) ADD_FAILURE() << "unexpected engine error: " << error;
}

std::vector<std::string> ErrorTrap::Take() {
    return std::exchange(_errors, {});
}
