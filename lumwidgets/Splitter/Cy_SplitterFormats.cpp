// The splitter's formats: the stored "Formats" element (a copy of the
// definition's, or parsed from the "formats" text), choosing a format by
// id, loading its "SplitterItems" as the live items, and the written form
// of one format and of all of them.
//
// A format element is any child of "Formats"; its "id" is compared without
// regard to case, and a missing or empty id matches only the empty format
// id. Writing one format from the live items gives, each line led by TABs
// and all but the last ending with a line feed:
//
//   \t<Format id="ID">                  (ID "default" for the empty id)
//   \t\t<SplitterItems id="items">
//   \t\t\t<SplitterItem id=".." componentid=".." bindtype=".." position=".." offset=".."/>
//   \t\t</SplitterItems>
//   \t</Format>
//
// Attribute values are escaped, so that every id a script may give reads
// back as it was written.
#include "lumwidgets/Splitter/Cy_Splitter.h"

#include "lumwidgets/Common/Cy_WidgetEvents.h"
#include "lumwidgets/Splitter/Cy_SplitterFormatChangedEventInfo.h"
#include "lumwidgets/Splitter/Cy_SplitterItem.h"
#include "lumwidgets/Splitter/Cy_SplitterItems.h"

#include "lumbase/object/Cy_EventObject.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <libxml/tree.h>

#include <cstring>
#include <string>
#include <strings.h>

namespace {

// A formats text from a script parses only below this size.
constexpr int kMaxFormatsText = 4 * 1024 * 1024;
// A format loads no more items than this.
constexpr int kMaxItems = 10000;

bool IdMatches(_xmlNode* format, const Cy_XString& id)
{
    const char* own = Cy_XmlNode(format).GetAttrStr("id");
    if (!own || !*own || id.IsEmpty())
        return (!own || !*own) && id.IsEmpty();
    return strcasecmp(own, id.GetString()) == 0;
}

// value with the characters that would end or change an attribute value
// replaced by references.
void AppendAttribute(Cy_XString& out, const char* name, const Cy_XString& value)
{
    std::string text = std::string(" ") + name + "=\"";
    for (const char* at = value.GetString(); *at; ++at) {
        switch (*at) {
        case '&': text += "&amp;"; break;
        case '<': text += "&lt;"; break;
        case '>': text += "&gt;"; break;
        case '"': text += "&quot;"; break;
        case '\t': text += "&#9;"; break;
        case '\n': text += "&#10;"; break;
        case '\r': text += "&#13;"; break;
        default: text += *at; break;
        }
    }
    text += "\"";
    out += text.c_str();
}

Cy_XString AttributeText(Cy_XmlNode node, const char* name)
{
    const char* value = node.GetAttrStr(name);
    return Cy_XString(value ? value : "");
}

}  // namespace

// --- reading ----------------------------------------------------------------------------------

int32_t Cy_Splitter::LoadContents(Cy_XmlNode& node)
{
    if (node.IsNull())
        return -2;
    m_formats.Release();
    _xmlNode* formats = node.GetChild("Formats", 0);
    if (!formats)
        return -1;
    const Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    Cy_XmlNode source(formats);
    if (!doc || !doc->CreateLibXml2())
        return -1;
    Cy_XmlNode root(doc->GetRootNode());
    if (root.IsNull() || !source.CopyAllTo(&root))
        return -1;
    m_formats = doc;
    return LoadFormatInit();
}

int Cy_Splitter::LoadFormatsText(const Cy_XString& text)
{
    m_formats.Release();
    if (text.IsEmpty())
        return 0;
    if (text.GetLength() > kMaxFormatsText)
        return -1;
    const Cy_ObjectPtrT<Cy_XmlDoc> doc(new Cy_XmlDoc());
    if (!doc || !doc->LoadXML(text.GetString(), text.GetLength()) || !doc->GetRootNode())
        return -1;
    m_formats = doc;
    return 0;
}

_xmlNode* Cy_Splitter::GetFormatRoot() const
{
    return m_formats ? m_formats->GetRootNode() : nullptr;
}

int Cy_Splitter::GetFormatCount() const
{
    return Cy_XmlNode(GetFormatRoot()).GetChildCount();
}

_xmlNode* Cy_Splitter::GetFormatByIdx(int index) const
{
    return index >= 0 ? Cy_XmlNode(GetFormatRoot()).GetChild(index) : nullptr;
}

_xmlNode* Cy_Splitter::GetFormatByID(const Cy_XString& id) const
{
    for (_xmlNode* format = Cy_XmlNode(GetFormatRoot()).GetFirstChild(); format; format = Cy_XmlNode(format).GetNext())
        if (IdMatches(format, id))
            return format;
    return nullptr;
}

int Cy_Splitter::GetFormatIndexByID(const Cy_XString& id) const
{
    _xmlNode* root = GetFormatRoot();
    if (!root)
        return -1;
    int index = 0;
    for (_xmlNode* format = Cy_XmlNode(root).GetFirstChild(); format; format = Cy_XmlNode(format).GetNext(), ++index)
        if (IdMatches(format, id))
            return index;
    return index;
}

int Cy_Splitter::LoadFormatByNode(_xmlNode* format)
{
    if (!format)
        return -1;
    (void)ClearItem();
    _xmlNode* items = Cy_XmlNode(format).GetChild("SplitterItems", 0);
    if (!items)
        return -1;
    for (_xmlNode* child = Cy_XmlNode(items).GetFirstChild(); child && Count() < kMaxItems;
         child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode element(child);
        const char* name = element.GetName();
        if (!name || strcasecmp(name, "SplitterItem") != 0)
            continue;
        const char* offset = element.GetAttrStr("offset");
        // One whose id or component id is in use already is skipped.
        (void)AddItem(AttributeText(element, "id"), AttributeText(element, "componentid"),
                      AttributeText(element, "bindtype"), offset ? Cy_Variant(Cy_XString(offset)).ToInt32() : 0,
                      AttributeText(element, "position"));
    }
    ItemsChanged();
    return 0;
}

int Cy_Splitter::LoadFormatByIdx(int index)
{
    return LoadFormatByNode(GetFormatByIdx(index));
}

int Cy_Splitter::LoadFormatByID(const Cy_XString& id)
{
    return LoadFormatByNode(GetFormatByID(id));
}

int Cy_Splitter::LoadFormatDefault()
{
    if (!GetFormatRoot())
        return -1;
    _xmlNode* format = GetFormatByID(Cy_XString("default"));
    return LoadFormatByNode(format ? format : GetFormatByIdx(0));
}

int Cy_Splitter::LoadFormatInit()
{
    (void)ClearItem();
    return m_formatId.IsEmpty() ? LoadFormatDefault() : LoadFormatByID(m_formatId);
}

// --- changing the format ----------------------------------------------------------------------

int Cy_Splitter::ChangeFormatId(const Cy_XString& id)
{
    const Cy_XString current(m_formatId.GetString() ? m_formatId : Cy_XString(""));
    const Cy_XString given(id.GetString() ? id : Cy_XString(""));
    if (std::strcmp(current.GetString(), given.GetString()) == 0)
        return 0;
    const Cy_ObjectPtrT<Cy_Splitter> keep(this);
    m_formatId = given;
    const int loaded = LoadFormatInit();
    Redraw(4);
    (void)FireFormatEvent(Cy_SplitterFormatChangedEventInfo::kFormatId, Cy_Variant(current), Cy_Variant(given));
    return loaded == 0 ? 1 : 0;
}

int32_t Cy_Splitter::FireFormatEvent(int reason, const Cy_Variant& oldValue, const Cy_Variant& newValue)
{
    if (!cy_widget_events::CanFire(*this, onformatchanged))
        return 0;
    const Cy_ObjectPtrT<Cy_EventObject> hold(onformatchanged);
    const Cy_ObjectPtrT<Cy_SplitterFormatChangedEventInfo> info(new Cy_SplitterFormatChangedEventInfo());
    if (!info)
        return 0;
    info->reason = reason;
    info->oldvalue = oldValue;
    info->newvalue = newValue;
    (void)hold->FireEvent(this, info.Get(), 0);
    return 0;
}

// --- writing ----------------------------------------------------------------------------------

int Cy_Splitter::SaveFormatByNode(_xmlNode* format, Cy_XString& out) const
{
    out = "";
    if (!format)
        return -1;
    return Cy_XmlNode(format).SaveXML_NODECL(out, Cy_XString("utf-8"), 1) ? 0 : -1;
}

Cy_XString Cy_Splitter::SaveFormatCurrent() const
{
    Cy_XString out("\t<Format");
    AppendAttribute(out, "id", m_formatId.IsEmpty() ? Cy_XString("default") : m_formatId);
    out += ">\n\t\t<SplitterItems id=\"items\">\n";
    for (int i = 0; i < Count(); ++i) {
        const Cy_SplitterItem* item = ItemAt(i);
        if (!item)
            continue;
        out += "\t\t\t<SplitterItem";
        AppendAttribute(out, "id", item->GetItemName());
        AppendAttribute(out, "componentid", item->GetComponentId());
        AppendAttribute(out, "bindtype", Cy_SplitterItem::GetBindTypeStr(item->GetBindType()));
        AppendAttribute(out, "position", Cy_SplitterItem::GetPositionStr(item->GetPosition()));
        AppendAttribute(out, "offset", Cy_Variant(item->GetOffSet()).ToString());
        out += "/>\n";
    }
    out += "\t\t</SplitterItems>\n\t</Format>";
    return out;
}

// The stored formats with the current one written from the live items.
// When no stored format is the current one, every stored format is
// written as stored: a save never drops what it cannot replace.
Cy_XString Cy_Splitter::SaveContents() const
{
    _xmlNode* current = m_formatId.IsEmpty() ? GetFormatByID(Cy_XString("default")) : GetFormatByID(m_formatId);
    if (!current && m_formatId.IsEmpty())
        current = GetFormatByIdx(0);
    Cy_XString out("<Formats>\n");
    for (_xmlNode* format = Cy_XmlNode(GetFormatRoot()).GetFirstChild(); format; format = Cy_XmlNode(format).GetNext()) {
        if (format == current) {
            out += SaveFormatCurrent();
            continue;
        }
        Cy_XString stored;
        if (SaveFormatByNode(format, stored) == 0)
            out += stored;
    }
    out += "</Formats>\n";
    return out;
}

Cy_XString Cy_Splitter::GetFormatString() const
{
    Cy_XString out;
    if (_xmlNode* root = GetFormatRoot())
        (void)Cy_XmlNode(root).SaveXML_NODECL(out, Cy_XString("utf-8"), 1);
    return out;
}

int32_t Cy_Splitter::SerializeXML_Contents(Cy_XmlNode* node)
{
    if (!node || node->IsNull())
        return -1;
    for (_xmlNode* format = Cy_XmlNode(GetFormatRoot()).GetFirstChild(); format; format = Cy_XmlNode(format).GetNext()) {
        Cy_XmlNode source(format);
        Cy_XmlNode copy(node->AppendChild(source.GetName()));
        if (copy.IsNull() || !source.CopyAllTo(&copy))
            return -1;
    }
    return 0;
}
