// The encoders work byte by byte over the UTF-8 text; the XML writers walk
// element children only (text, CDATA and comments are not elements).
#include "lumemit/text/TextEncoders.h"

#include "lumemit/text/ExpressionRewrites.h"

#include <cstdio>
#include <string>

namespace lumemit {

namespace {

Cy_XString FromBytes(const std::string& bytes) { return Cy_XString(bytes.c_str(), int(bytes.size())); }

// The length test comes first, so a text shorter than the prefix is refused before Left is taken;
// "EXPR:a" matches "expr:".
bool StartsWithNoCase(const Cy_XString& text, const char* prefix)
{
    const int length = int(std::char_traits<char>::length(prefix));
    return text.GetLength() >= length && text.Left(length).CompareNoCase(prefix) == 0;
}

// Builds the inner text first, since only that decides between "<a/>" and a pair of tags. It calls
// itself for each child element, one level of recursion per level of nesting.
Cy_XString ElementText(const Cy_XmlNode& element, bool withChildren, bool withContent)
{
    const char* name = element.GetName();
    if (!name || !*name)
        return Cy_XString();
    Cy_XString out = "<";
    out += name;
    out += XmlAttributesText(element);
    Cy_XString inner;
    if (withChildren) {
        for (Cy_XmlNode child(element.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext()))
            inner += ElementText(child, true, withContent);
    }
    // Child elements win over the element's own text: with both present, the text is left out.
    if (inner.IsEmpty() && withContent) {
        const char* content = element.GetValue();
        if (content)
            inner = EscapeXmlText(Cy_XString(content));
    }
    // Also reached when children exist but were not asked for, so such an element closes as if it
    // were empty.
    if (inner.IsEmpty()) {
        out += "/>";
        return out;
    }
    out += ">";
    out += inner;
    out += "</";
    out += name;
    out += ">";
    return out;
}

}  // namespace

// Reads the input once and writes to a second buffer, so an added backslash is never escaped
// again. A single quote stays as it is, hence the result fits only between double quotes.
Cy_XString EscapeScriptString(const Cy_XString& text)
{
    std::string out;
    out.reserve(size_t(text.GetLength()) + 8);
    const char* end = text.GetString() + text.GetLength();
    for (const char* at = text.GetString(); at < end; ++at) {
        switch (*at) {
        case '\\': out += "\\\\"; break;
        case '"': out += "\\\""; break;
        case '\b': out += "\\b"; break;
        case '\f': out += "\\f"; break;
        case '\n': out += "\\n"; break;
        case '\r': out += "\\r"; break;
        case '\t': out += "\\t"; break;
        default: out += *at; break;
        }
    }
    return FromBytes(out);
}

Cy_XString EscapeXmlText(const Cy_XString& text)
{
    std::string out;
    out.reserve(size_t(text.GetLength()) + 8);
    const char* end = text.GetString() + text.GetLength();
    for (const char* at = text.GetString(); at < end; ++at) {
        // Must be unsigned: where char is signed, UTF-8 bytes of 0x80 and above would be negative,
        // pass the test for below 0x20 and come out as entities.
        const unsigned char byte = static_cast<unsigned char>(*at);
        switch (byte) {
        case '"': out += "&quot;"; break;
        case '&': out += "&amp;"; break;
        case '<': out += "&lt;"; break;
        case '>': out += "&gt;"; break;
        default:
            if (byte < 0x20) {
                // The longest entity is five characters, as "&#31;", plus the closing zero, so
                // eight bytes suffice.
                char entity[8];
                std::snprintf(entity, sizeof entity, "&#%u;", unsigned(byte));
                out += entity;
            } else {
                out += char(byte);
            }
        }
    }
    return FromBytes(out);
}

// Pairs are taken from the left, so of three backslashes in a row the first two give a slash and
// the third is dropped.
Cy_XString BackslashPairsToSlash(const Cy_XString& text)
{
    std::string out;
    const char* at = text.GetString();
    const char* end = at + text.GetLength();
    while (at < end) {
        if (*at != '\\') {
            out += *at++;
        } else if (at + 1 < end && at[1] == '\\') {
            out += '/';
            at += 2;
        } else {
            ++at;
        }
    }
    return FromBytes(out);
}

// A sign, blank or point gives 0. Because the empty text gives 1, a caller that needs a number has
// to test for emptiness itself.
int IsAllDigits(const Cy_XString& text)
{
    const char* end = text.GetString() + text.GetLength();
    for (const char* at = text.GetString(); at < end; ++at)
        if (*at < '0' || *at > '9')
            return 0;
    return 1;
}

Cy_XString RewriteExpressionValue(const Cy_XString& name, const Cy_XString& value)
{
    // Either condition is enough: an attribute "text" with the value "expr:new Date()" becomes
    // "expr:new Date2()", while the same value without "expr:" stays unchanged.
    if ((!name.IsEmpty() && name.CompareNoCase("expr") == 0) || StartsWithNoCase(value, "expr:"))
        return ConvertNewImage(ConvertNewDate(ReplaceMathCalls(value)));
    return value;
}

Cy_XString XmlAttributesText(const Cy_XmlNode& element)
{
    Cy_XString out;
    const int count = element.GetAttrCount();
    for (int i = 0; i < count; ++i) {
        const Cy_XString name(element.GetAttrID(i));
        const Cy_XString value(element.GetAttrStr(i));
        // Each attribute brings its own leading blank, so the result can follow the element name
        // directly and is empty when there are no attributes.
        out += " ";
        out += name;
        out += "=\"";
        // Rewriting sees the raw value and escaping comes last: "Math.floor(a)<2" under the name
        // "expr" is written as "Math.floor2(a)&lt;2".
        out += EscapeXmlText(RewriteExpressionValue(name, value));
        out += "\"";
    }
    return out;
}

Cy_XString XmlElementText(const Cy_XmlNode& element, int withChildren)
{
    return ElementText(element, withChildren != 0, false);
}

Cy_XString XmlElementTextWithContent(const Cy_XmlNode& element) { return ElementText(element, true, true); }

int IsComponentId(const Cy_XString& id)
{
    const char* p = id.GetString();
    const int length = id.GetLength();
    // The length is tested before the first byte is looked at. "_1" passes, "1a" does not.
    if (length == 0 || (*p >= '0' && *p <= '9'))
        return 0;
    for (int i = 0; i < length; ++i) {
        const unsigned char ch = static_cast<unsigned char>(p[i]);
        const bool word = (ch >= 'a' && ch <= 'z') || (ch >= 'A' && ch <= 'Z') || (ch >= '0' && ch <= '9') || ch == '_';
        // Only ASCII bytes can be refused here, so "a-b" gives 0 while a letter of several UTF-8
        // bytes is accepted byte by byte.
        if (ch < 0x80 && !word)
            return 0;
    }
    return 1;
}

}  // namespace lumemit
