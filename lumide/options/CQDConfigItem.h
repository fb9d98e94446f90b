// CQDConfigItem: the base of every option item. An item is bound to one
// element of the configuration document and reads its attributes into
// plain fields (Load) and writes them back (Save); the rest of the IDE reads
// an option as a field of its item.
//
// Most items are a list of attributes; ConfigAttr rows (an item's Attrs())
// describe them once for both directions. Load reads each row with the setting readers (a
// missing or empty attribute takes the row's default); Save removes every
// attribute of the element and writes the rows in their order, so an
// attribute the item does not list disappears at the first save.
#pragma once

#include "lumbase/text/Cy_XString.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <cstdint>
#include <vector>

class CQDConfigItem {
public:
    virtual ~CQDConfigItem() = default;
    // Binds the item to element when it is not null; then, with load set and
    // the item bound, calls Load.
    virtual void SetNode(_xmlNode* element, bool load);
    virtual void Load() {}
    virtual void Save() {}
    // The bound element with its attributes and children copied into dest.
    virtual int CopyNodeTo(Cy_XmlNode* dest);

    _xmlNode* GetNode() const { return node.GetNode(); }
    bool IsBound() const { return !node.IsNull(); }
    void Unbind() { node.SetNode(nullptr); }

    Cy_XmlNode node;
};

namespace lumide {

// One attribute of an item: a number or a text field with its load default
// (textDefault null: a missing text keeps the field's value).
struct ConfigAttr {
    const char* name;
    int32_t* number;
    Cy_XString* text;
    int32_t numberDefault;
    const char16_t* textDefault;
};
inline ConfigAttr IntAttr(const char* name, int32_t& field, int32_t byDefault)
{
    return {name, &field, nullptr, byDefault, nullptr};
}
inline ConfigAttr TextAttr(const char* name, Cy_XString& field, const char16_t* byDefault = nullptr)
{
    return {name, nullptr, &field, 0, byDefault};
}

using ConfigAttrs = std::vector<ConfigAttr>;
void LoadAttrs(Cy_XmlNode& element, const ConfigAttrs& rows);
// Clears the element's attributes, then writes the rows in order.
void SaveAttrs(Cy_XmlNode& element, const ConfigAttrs& rows);

} // namespace lumide

// The members of an item that is only its attribute rows.
#define LUMIDE_ATTR_ITEM_BODY \
    void Load() override { lumide::LoadAttrs(node, Attrs()); } \
    void Save() override { lumide::SaveAttrs(node, Attrs()); } \
    lumide::ConfigAttrs Attrs();
