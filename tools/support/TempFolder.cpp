/*
 * Lets mkdtemp write a unique ending over the X's in `_path`; a failed removal is ignored, since
 * destructors must not throw.
 */
#include "support/TempFolder.h"

#include <cerrno>
#include <cstdlib>
#include <filesystem>

TempFolder::TempFolder() : _path(std::filesystem::temp_directory_path() / "tennis-duel-XXXXXX") {
    if (!mkdtemp(_path.data())) throw std::system_error(errno, std::generic_category(), _path);
}

TempFolder::~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(_path, ignored);
}
