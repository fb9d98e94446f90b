// What the grid format's readers and writers share: parsing a text into a
// document and handing its root element on, walking an element's
// attributes, and writing an attribute.
//
// Two ways of writing a value:
// 1. Values that come from scripts or the design tools (cell texts and the
//    like) are encoded whole (CyEncodeXml: < > & " ' and white space as
//    entities, other control bytes dropped), as the format has always
//    stored them.
// 2. Names and keywords (format ids, band ids, styles, CSS classes, sizes)
//    are written as they are, except for the three characters that would
//    end or break the attribute (", &, <), which become entities, the tab,
//    line feed and carriage return, which become character references (the
//    parser would read them as spaces), and the other control bytes, which
//    are dropped. Values without them stay byte for byte as they were, and
//    the readers decode the entities.
// Most readers decode references twice: the parser once, then the
// property's setter, as it does for a script's text (every value of 1, and
// of 2 the styles and CSS classes). For those, an ampersand the setter
// would take as the start of a reference is written as "&amp;" first
// (CyProtectXmlReferences), so the text comes back as it was held; texts
// without one are written as before. The format id and the size entries
// are read as the parser gives them and are not protected.
#pragma once

#include "lumbase/object/Cy_Object.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <cstdint>
#include <functional>

// Parses text and calls load with its root element; load's result, or -1
// when the text holds no document.
int32_t CyGridLoadText(const Cy_XString& text, const std::function<int32_t(Cy_XmlNode&)>& load);

// Calls visit (name, value) for each attribute of the element in document
// order; values arrive with their entities decoded. One walk along the
// attribute list (asking by index walks it again for every attribute),
// inline: a format's readers visit thousands.
template <class Visit>
void CyGridForEachAttr(const Cy_XmlNode& node, Visit&& visit)
{
    for (const _xmlAttr* attr = node.GetFirstAttr(); attr; attr = attr->next) {
        const auto* name = reinterpret_cast<const char*>(attr->name);
        const _xmlNode* text = attr->children;
        const auto* value = text && text->content ? reinterpret_cast<const char*>(text->content) : "";
        if (name)
            visit(name, value);
    }
}
// An attribute read into the property of that name, as SetProperty sets it;
// the setter's answer.
int32_t CyGridSetAttr(Cy_Object& object, const char* name, const Cy_Variant& value);
// The number of a text of one to nine decimal digits and nothing else (as
// the writers write counts and pixels); -1 for any other text. Readers
// whose setter takes such a text as that number pass the number and make
// no text.
int32_t CyGridPlainNumber(const char* text);

// ` name="value"` with the value as in 2 above, for a value read as the
// parser gives it.
void CyGridWriteAttr(Cy_XString& out, const char* name, const Cy_XString& value);
// ` name="value"` with the decimal digits of a number.
void CyGridWriteNumberAttr(Cy_XString& out, const char* name, int32_t value);
// ` name="value"` with the value as in 2 above, protected for a reader
// that decodes it twice (styles and CSS classes).
void CyGridWriteStyleAttr(Cy_XString& out, const char* name, const Cy_XString& value);
// ` name="value"` with the value as in 1 above, protected.
void CyGridWriteEncodedAttr(Cy_XString& out, const char* name, const Cy_XString& value);
// The value as in 2 above.
Cy_XString CyGridEscapeName(const Cy_XString& value);
// The value as in 2 above, protected.
Cy_XString CyGridEscapeHeldName(const Cy_XString& value);
