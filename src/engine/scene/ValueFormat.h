#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "engine/core/Strings.h"

// How a value is written in an asset. Specialise it to make a type usable as a property or an attribute; `Parse`
// throws on a text that is no such value, and the loader adds the file and the line.
template <class T>
struct ValueFormat;

#define DECLARE_VALUE_FORMAT(Type)                \
    template <>                                   \
    struct ValueFormat<Type> {                    \
        static Type Parse(std::string_view text); \
    }

DECLARE_VALUE_FORMAT(bool);  // true or false
DECLARE_VALUE_FORMAT(int);
DECLARE_VALUE_FORMAT(float);
DECLARE_VALUE_FORMAT(std::string);
DECLARE_VALUE_FORMAT(Vec2);  // numbers between blanks; one number stands for all
DECLARE_VALUE_FORMAT(Vec3);  // likewise; two numbers leave z at 0
DECLARE_VALUE_FORMAT(Vec4);
DECLARE_VALUE_FORMAT(Color);  // #RRGGBB or #RRGGBBAA

// Values between commas.
template <class T>
struct ValueFormat<std::vector<T>> {
    static std::vector<T> Parse(std::string_view text) {
        std::vector<T> values;
        if (Trim(text).empty()) return values;
        for (const std::string& piece : Split(text, ",")) values.push_back(ValueFormat<T>::Parse(Trim(piece)));
        return values;
    }
};

// The position of `text` among `names`, which is how enumerations are written.
int ParseChoice(std::string_view text, const std::vector<std::string_view>& names);
