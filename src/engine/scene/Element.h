#pragma once

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/ValueFormat.h"

// A fault in an asset; the text begins with the file and the line.
class AssetError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// An XML element that knows where it was written, and which of its attributes and children nobody has read.
class Element {
public:
    struct Attribute {
        std::string name, value;
    };

    // The root element of an XML text; `file` is for error messages.
    static Element Parse(std::string_view xml, const std::string& file);

    const std::string& name() const { return _name; }
    const std::string& text() const { return _text; }
    // "file:line"
    const std::string& place() const { return _place; }
    // Both count as reading all that they list.
    const std::vector<Attribute>& attributes() const;
    const std::vector<Element>& children() const;

    bool Has(std::string_view attribute) const;

    template <class T = std::string>
    T Get(std::string_view attribute) const {
        const std::string& value = Require(attribute);
        return Attempt(attribute, [&] { return ValueFormat<T>::Parse(value); });
    }
    template <class T>
    T Get(std::string_view attribute, T fallback) const {
        return Has(attribute) ? Get<T>(attribute) : fallback;
    }
    // `names` lists the enumerators in the order of their values, from 0.
    template <class Enum>
    Enum GetChoice(std::string_view attribute, const std::vector<std::string_view>& names, Enum fallback) const {
        if (!Has(attribute)) return fallback;
        return static_cast<Enum>(Attempt(attribute, [&] { return ParseChoice(Require(attribute), names); }));
    }

    // Runs `read`, and puts this element's place and `subject` in front of what it throws.
    template <class F>
    auto Attempt(std::string_view subject, F read) const {
        try {
            return read();
        } catch (const std::exception& error) {
            Fail(std::string(subject) + ": " + error.what());
        }
    }
    [[noreturn]] void Fail(std::string_view problem) const;
    // Fails on the first attribute or element, here or below, that has not been read: it is misspelt or misplaced.
    void RejectUnread() const;

private:
    friend class ElementReader;

    const std::string& Require(std::string_view attribute) const;

    std::string _name, _text, _place;
    std::vector<Attribute> _attributes;
    std::vector<Element> _children;
    mutable std::vector<bool> _attributeWasRead;
    mutable bool _childrenWereRead = false;
};
