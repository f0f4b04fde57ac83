/*
 * Writes a record as XML and reads it back through the same Field calls; a null _source means
 * writing, a set one reading. Write and Read wrap the record in a root that also carries its type
 * name. Simple values go to Attribute, while records go through Nest, which runs their Exchange on
 * an inner archive. Written text gathers in _attributes and _children until Close joins them, so a
 * child is closed before its parent.
 */
#include "framework/util/XmlArchive.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/core/Strings.h"

namespace {

// Line breaks and tabs are escaped too: a reader would turn them into blanks.
std::string Escape(std::string_view text) {
    std::string escaped;
    for (const char c : text) {
        // The unsigned cast keeps UTF-8 bytes above 127, which are negative where char is signed,
        // from passing for control characters. A tab becomes "&#9;" and "<" becomes "&#60;".
        const bool plain = static_cast<unsigned char>(c) >= ' ' && c != '<' && c != '&' && c != '"';
        escaped += plain ? std::string(1, c) : fmt::format("&#{};", static_cast<int>(c));
    }
    return escaped;
}

}  // namespace

std::string XmlArchive::Write(XmlRecord& record) {
    XmlArchive root(nullptr);
    std::string type = TypeName(typeid(record));
    root.Field("type", type);
    root.Field("Fields", record);
    return "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root.Close("Record");
}

void XmlArchive::Read(std::string_view xml, const std::string& file, XmlRecord& record) {
    const Element root = Element::Parse(xml, file);
    const std::string type = TypeName(typeid(record));
    // Checked before any field is exchanged, so text of another type leaves the record untouched.
    if (root.Get("type") != type) root.Fail("this is no " + type);
    XmlArchive(&root).Field("Fields", record);
}

// Can be defined here, outside the header, because only the four simple Field overloads below
// instantiate it.
template <class T>
void XmlArchive::Attribute(const std::string& name, T& value) {
    if (_source) {
        // The present value doubles as the default, which is how a missing attribute leaves the
        // member alone.
        value = _source->Get(name, value);
    } else {
        _attributes += fmt::format(" {}=\"{}\"", name, Escape(fmt::format("{}", value)));
    }
}

void XmlArchive::Field(const std::string& name, bool& value) {
    Attribute(name, value);
}

void XmlArchive::Field(const std::string& name, int& value) {
    Attribute(name, value);
}

void XmlArchive::Field(const std::string& name, float& value) {
    Attribute(name, value);
}

void XmlArchive::Field(const std::string& name, std::string& value) {
    Attribute(name, value);
}

void XmlArchive::Field(const std::string& name, XmlRecord& record) {
    Nest(name, [&](XmlArchive& fields) { record.Exchange(fields); });
}

const Element* XmlArchive::FindChild(const std::string& name) const {
    if (!_source) return nullptr;
    // Takes the first child of that name; a later duplicate is ignored.
    const auto found = std::ranges::find(_source->children(), name, &Element::name);
    return found == _source->children().end() ? nullptr : &*found;
}

std::string XmlArchive::Close(const std::string& name) const {
    // Without children the element closes itself, as in <Item value="3"/>.
    if (_children.empty()) return fmt::format("<{}{}/>\n", name, _attributes);
    return fmt::format("<{0}{1}>\n{2}</{0}>\n", name, _attributes, _children);
}
