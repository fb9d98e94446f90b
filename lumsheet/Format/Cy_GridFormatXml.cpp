// Reading and writing one Format element of a grid format document.
#include "lumsheet/Format/Cy_GridFormatXml.h"

#include "lumsheet/Format/Cy_CellBand.h"
#include "lumsheet/Format/Cy_CellSizeList.h"
#include "lumsheet/Format/Cy_GridXml.h"

#include "lumbase/xml/Cy_XmlNode.h"

#include <strings.h>

namespace {

// The first element child of node named name, case ignored; null if none.
_xmlNode* FindChild(const Cy_XmlNode& node, const char* name)
{
    for (_xmlNode* child = node.GetFirstChild(); child; child = Cy_XmlNode(child).GetNext()) {
        const char* childName = Cy_XmlNode(child).GetName();
        if (childName && strcasecmp(childName, name) == 0)
            return child;
    }
    return nullptr;
}

void AppendPart(Cy_XString& out, const Cy_Object* part)
{
    if (!part)
        return;
    Cy_XString text;
    part->Save(text);
    out += text;
}

void LoadBand(Cy_CellBand* band, _xmlNode* element)
{
    if (!band)
        return;
    Cy_XmlNode node(element);  // a null node loads an empty band
    band->Load(node);
}

void LoadList(Cy_CellSizeList* list, _xmlNode* element)
{
    if (!list)
        return;
    if (element) {
        Cy_XmlNode node(element);
        list->Load(node);
    } else {
        list->Clear();
    }
}

}  // namespace

int32_t Cy_GridFormatXml::Save(Cy_XString& out, const Cy_XString& formatId, const Cy_GridFormatParts& parts)
{
    out = "\t<Format id=\"";
    out += formatId.IsEmpty() ? Cy_XString("default") : CyGridEscapeName(formatId);
    out += "\">\n";
    AppendPart(out, parts.cols);
    AppendPart(out, parts.rows);
    AppendPart(out, parts.head);
    AppendPart(out, parts.body);
    AppendPart(out, parts.summ);
    out += "\t</Format>";
    return 0;
}

int32_t Cy_GridFormatXml::Load(Cy_XmlNode& format, const Cy_GridFormatParts& parts)
{
    _xmlNode* head = nullptr;
    _xmlNode* body = nullptr;
    _xmlNode* summ = nullptr;
    int bands = 0;
    for (_xmlNode* child = format.GetFirstChild(); child && bands < 3; child = Cy_XmlNode(child).GetNext()) {
        Cy_XmlNode node(child);
        if (!node.GetName() || strcasecmp(node.GetName(), "band") != 0)
            continue;
        ++bands;
        const char* id = node.GetAttrStr("id");
        if (!id)
            continue;
        if (strcasecmp(id, "head") == 0)
            head = child;
        else if (strcasecmp(id, "body") == 0)
            body = child;
        else if (strcasecmp(id, "summ") == 0 || strcasecmp(id, "summary") == 0)
            summ = child;
    }
    LoadBand(parts.head, head);
    LoadBand(parts.body, body);
    LoadBand(parts.summ, summ);

    _xmlNode* cols = FindChild(format, "columns");
    LoadList(parts.cols, cols ? cols : FindChild(format, "cols"));
    LoadList(parts.rows, FindChild(format, "rows"));
    if (parts.rows && parts.rows->Count() == 0) {
        const auto rowsOf = [](const Cy_CellBand* band) { return band ? band->GetMaxRow() : 0; };
        parts.rows->MakeSize(rowsOf(parts.head), rowsOf(parts.body), rowsOf(parts.summ), kDefaultRowSize,
                             kDefaultRowSize, kDefaultRowSize, 1);
    }
    return 0;
}

int32_t Cy_GridFormatXml::Load(const Cy_XString& text, const Cy_GridFormatParts& parts)
{
    if (static_cast<size_t>(text.GetLength()) > kMaxText)
        return -1;
    return CyGridLoadText(text, [&](Cy_XmlNode& format) { return Load(format, parts); });
}
