#pragma once

#include <string>
#include <string_view>

#include "engine/core/DateTime.h"

// Entries of the save that need more than one call of the store.
namespace Saved {

// Makes a text that does not parse read as absent from now on. It is kept under "<key>.damaged", and reported.
void SetAside(const std::string& key);

// The minimum date-time when the entry is absent or damaged.
DateTime GetDate(const std::string& key);
void SetDate(const std::string& key, DateTime date);

// Adds to a stored counter, and gives the sum.
int AddTo(std::string_view key, int amount);

}  // namespace Saved
