#pragma once

#include <map>
#include <string>
#include <vector>

#include "Recipe.h"

using WordList = std::vector<std::string>;

WordList SplitAt(const std::string& text, char separator);

// The `name=value` words of a line, after its first `skipped` words. Reading a name that is absent changes nothing.
class Settings {
public:
    Settings(const WordList& words, std::size_t skipped);

    void Read(const std::string& name, float& value);
    void Read(const std::string& name, int& value);
    void Read(const std::string& name, Curve& value);
    void Read(const std::string& name, std::string& value);
    // Throws when a name has not been read.
    void RefuseOthers() const;

private:
    std::map<std::string, std::string> _unread;
};
