#pragma once

#include <concepts>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Element.h"

class XmlArchive;

// A plain record that can be kept as XML.
class XmlRecord {
public:
    virtual ~XmlRecord() = default;

    // Calls `archive.Field(name, member)` for each member; the same calls write the record and read it.
    virtual void Exchange(XmlArchive& archive) = 0;
};

// One element on its way out or in. Simple values are its attributes; records and lists are its children. A field that
// the text lacks keeps its value.
class XmlArchive {
public:
    static std::string Write(XmlRecord& record);
    // Throws, naming `file`, when the text is malformed or holds a record of another type.
    static void Read(std::string_view xml, const std::string& file, XmlRecord& record);

    void Field(const std::string& name, bool& value);
    void Field(const std::string& name, int& value);
    void Field(const std::string& name, float& value);
    void Field(const std::string& name, std::string& value);
    void Field(const std::string& name, XmlRecord& record);

    template <class T>
    void Field(const std::string& name, std::vector<T>& list) {
        Nest(name, [&](XmlArchive& items) {
            if (items._source) list.assign(items._source->children().size(), T());
            for (std::size_t i = 0; i < list.size(); ++i) {
                XmlArchive item(items._source ? &items._source->children()[i] : nullptr);
                item.Field("value", list[i]);
                items._children += item.Close("Item");
            }
        });
    }

private:
    explicit XmlArchive(const Element* source) : _source(source) {}

    template <class T>
    void Attribute(const std::string& name, T& value);
    template <std::invocable<XmlArchive&> Exchange>
    void Nest(const std::string& name, Exchange exchange) {
        XmlArchive inner(FindChild(name));
        if (_source && !inner._source) return;
        exchange(inner);
        _children += inner.Close(name);
    }
    const Element* FindChild(const std::string& name) const;
    // The text of all that was written, as an element of that name.
    std::string Close(const std::string& name) const;

    const Element* _source;  // null while writing
    std::string _attributes, _children;
};
