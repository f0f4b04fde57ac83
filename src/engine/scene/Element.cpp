/*
 * Parses XML into a tree of elements that remember their line, and keeps count of what has been
 * read from them. Parse lets pugixml build its document, then copies it, so the elements outlive
 * the parser. Readers mark attributes and children as they take them, and RejectUnread, called
 * after them, throws for what is left.
 */
#include "engine/scene/Element.h"

#include <fmt/core.h>

#include <pugixml.hpp>

// Copies the parser's tree, turning its offsets into lines.
class ElementReader {
public:
    ElementReader(std::string_view xml, const std::string& file) : _file(file) {
        for (std::size_t i = 0; i < xml.size(); ++i) {
            if (xml[i] == '\n') _lineEnds.push_back(static_cast<std::ptrdiff_t>(i));
        }
    }

    std::string PlaceOf(std::ptrdiff_t offset) const {
        return fmt::format("{}:{}", _file, std::ranges::lower_bound(_lineEnds, offset) - _lineEnds.begin() + 1);
    }

    Element Read(pugi::xml_node source) const {
        Element element;
        element._name = source.name();
        element._text = source.text().get();
        element._place = PlaceOf(source.offset_debug());
        for (const pugi::xml_attribute attribute : source.attributes()) {
            // Has sees the attributes copied so far, so the second of two equal names fails here.
            if (element.Has(attribute.name())) element.Fail(fmt::format("\"{}\" is given twice", attribute.name()));
            element._attributes.push_back({attribute.name(), attribute.value()});
        }
        element._attributeWasRead.resize(element._attributes.size());
        for (const pugi::xml_node child : source.children()) {
            // Text and comments are children to the parser too; they are passed over.
            if (child.type() == pugi::node_element) element._children.push_back(Read(child));
        }
        return element;
    }

private:
    const std::string& _file;
    std::vector<std::ptrdiff_t> _lineEnds;
};

Element Element::Parse(std::string_view xml, const std::string& file) {
    const ElementReader reader(xml, file);
    pugi::xml_document document;
    const auto result = document.load_buffer(xml.data(), xml.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!result) throw AssetError(fmt::format("{}: {}", reader.PlaceOf(result.offset), result.description()));
    return reader.Read(document.document_element());
}

const std::vector<Element::Attribute>& Element::attributes() const {
    _attributeWasRead.assign(_attributes.size(), true);
    return _attributes;
}

const std::vector<Element>& Element::children() const {
    _childrenWereRead = true;
    return _children;
}

// Does not count as reading, so an attribute that is merely asked about still fails in
// RejectUnread.
bool Element::Has(std::string_view attribute) const {
    return std::ranges::find(_attributes, attribute, &Attribute::name) != _attributes.end();
}

const std::string& Element::Require(std::string_view attribute) const {
    const auto found = std::ranges::find(_attributes, attribute, &Attribute::name);
    if (found == _attributes.end()) Fail(fmt::format("<{}> needs \"{}\"", _name, attribute));
    _attributeWasRead[static_cast<std::size_t>(found - _attributes.begin())] = true;
    return found->value;
}

void Element::Fail(std::string_view problem) const {
    throw AssetError(fmt::format("{}: {}", _place, problem));
}

void Element::RejectUnread() const {
    for (std::size_t i = 0; i < _attributes.size(); ++i) {
        if (!_attributeWasRead[i]) Fail(fmt::format("<{}> has no property \"{}\"", _name, _attributes[i].name));
    }
    for (const Element& child : _children) {
        // Tested inside the loop, so an element without children passes even if nobody asked for
        // them.
        if (!_childrenWereRead) child.Fail(fmt::format("<{}> does not belong in <{}>", child._name, _name));
        child.RejectUnread();
    }
}
