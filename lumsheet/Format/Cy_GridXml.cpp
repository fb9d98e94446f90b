// The grid format's shared XML helpers (Cy_GridXml.h).
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/object/Cy_TypedInvoke.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/xml/Cy_XmlDoc.h"

#include <libxml/tree.h>

#include <charconv>
#include <typeinfo>
#include <cstring>

int32_t CyGridLoadText(const Cy_XString& text, const std::function<int32_t(Cy_XmlNode&)>& load)
{
    Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc.Get() || !doc->LoadXML(text.GetString(), text.GetLength()))
        return -1;
    Cy_XmlNode root(doc->GetRootNode());
    if (root.IsNull())
        return -1;
    return load(root);
}

namespace {

// The rows found lately, by the object's class and the name. The parser
// hands every use of a name in a document as one pointer, so the key is
// the pointer, and a copy of the name proves a hit: a later document may
// put another name at the same address. A class's rows never change.
struct RecentRow {
    const std::type_info* type;
    const char* name;
    char copy[24];
    const _MAP_OBJPROP_INFO* row;
};
constexpr uint32_t kRecentRows = 32;
thread_local RecentRow t_recentRows[kRecentRows];

const _MAP_OBJPROP_INFO* FindRow(const Cy_Object& object, const char* name)
{
    const std::type_info* type = &typeid(object);
    const uint64_t key = reinterpret_cast<uintptr_t>(type) * 0x9E3779B97F4A7C15ull ^
                         reinterpret_cast<uintptr_t>(name) * 0xC2B2AE3D27D4EB4Full;
    RecentRow& recent = t_recentRows[key >> 59];
    if (recent.type == type && recent.name == name && std::strcmp(recent.copy, name) == 0)
        return recent.row;
    const _MAP_OBJPROP_INFO* row = object.FindObjPropInfo(name);
    const size_t length = std::strlen(name);
    if (length < sizeof recent.copy) {
        recent.type = type;
        recent.name = name;
        std::memcpy(recent.copy, name, length + 1);
        recent.row = row;
    }
    return row;
}

}  // namespace

// Straight to the row's setter where setting by name would do no more
// than call it: a format's cells and entries are read by the thousand.
int32_t CyGridSetAttr(Cy_Object& object, const char* name, const Cy_Variant& value)
{
    const _MAP_OBJPROP_INFO* row = FindRow(object, name);
    if (row && row->info.callKind == CY_CALLKIND_VALUE && row->info.setter.byValue && !(row->info.flags & 0x2000))
        return (object.*row->info.setter.byValue)(value);
    return object.SetProperty(Cy_XString(name), value);
}

int32_t CyGridPlainNumber(const char* text)
{
    if (!text)
        return -1;
    int32_t number = 0;
    int count = 0;
    for (; text[count]; ++count) {
        if (count == 9 || text[count] < '0' || text[count] > '9')
            return -1;
        number = number * 10 + (text[count] - '0');
    }
    return count ? number : -1;
}

Cy_XString CyGridEscapeName(const Cy_XString& value)
{
    const char* text = value.GetString();
    if (!text || !std::strpbrk(text, "\"&<\x01\x02\x03\x04\x05\x06\x07\x08\x09\x0a\x0b\x0c\x0d\x0e\x0f\x10"
                                     "\x11\x12\x13\x14\x15\x16\x17\x18\x19\x1a\x1b\x1c\x1d\x1e\x1f"))
        return value;
    Cy_XString out;
    const char* run = text;
    for (const char* c = text; *c; ++c) {
        const char* entity = nullptr;
        switch (*c) {
        case '"': entity = "&quot;"; break;
        case '&': entity = "&amp;"; break;
        case '<': entity = "&lt;"; break;
        case '\t': entity = "&#9;"; break;
        case '\n': entity = "&#10;"; break;
        case '\r': entity = "&#13;"; break;
        default:
            if (static_cast<unsigned char>(*c) >= 0x20)
                continue;
        }
        out.Append(run, static_cast<int>(c - run));
        if (entity)
            out += entity;
        run = c + 1;
    }
    out += run;
    return out;
}

Cy_XString CyGridEscapeHeldName(const Cy_XString& value) { return CyGridEscapeName(CyProtectXmlReferences(value)); }

namespace {

void WriteAttr(Cy_XString& out, const char* name, const Cy_XString& escaped)
{
    out += " ";
    out += name;
    out += "=\"";
    out += escaped;
    out += "\"";
}

}  // namespace

void CyGridWriteAttr(Cy_XString& out, const char* name, const Cy_XString& value)
{
    WriteAttr(out, name, CyGridEscapeName(value));
}

void CyGridWriteStyleAttr(Cy_XString& out, const char* name, const Cy_XString& value)
{
    WriteAttr(out, name, CyGridEscapeHeldName(value));
}

void CyGridWriteNumberAttr(Cy_XString& out, const char* name, int32_t value)
{
    char digits[16];
    const auto end = std::to_chars(digits, digits + sizeof digits, value).ptr;
    out += " ";
    out += name;
    out += "=\"";
    out.Append(digits, static_cast<int>(end - digits));
    out += "\"";
}

void CyGridWriteEncodedAttr(Cy_XString& out, const char* name, const Cy_XString& value)
{
    WriteAttr(out, name, CyEncodeXml(CyProtectXmlReferences(value)));
}
