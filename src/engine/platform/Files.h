#pragma once

#include <optional>
#include <string>
#include <string_view>

// The file's bytes, or nothing when it cannot be read.
std::optional<std::string> ReadFile(const std::string& path);

// Replaces the file whole or leaves it as it was, making its folder if need be. Throws std::system_error.
void ReplaceFile(const std::string& path, std::string_view bytes);

// The steps of a durable write. Each throws std::system_error; a write that fails leaves no file behind.
void WriteAndSync(const std::string& path, std::string_view bytes);
void SyncFolder(const std::string& folder);
