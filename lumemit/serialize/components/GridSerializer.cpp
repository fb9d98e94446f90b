// The grid serialiser and its formats writer.
#include "lumemit/serialize/components/GridSerializer.h"

#include "lumemit/emit/ObjectEmitters.h"
#include "lumemit/log/EmitLog.h"
#include "lumemit/serialize/layout/LayoutNodeStructs.h"
#include "lumemit/services/ServiceFolders.h"
#include "lumemit/text/TextEncoders.h"

namespace lumemit {

namespace {

// "<Tag attributes" for an element written under a fixed name.
void OpenAs(Cy_XString& out, const char* tag, const Cy_XmlNode& element)
{
    out += "<";
    out += tag;
    out += XmlAttributesText(element);
}

// Each child element as "<Tag attributes/>".
void WriteLeaves(Cy_XString& out, const char* tag, const Cy_XmlNode& parent)
{
    for (Cy_XmlNode child(parent.GetFirstChild()); !child.IsNull(); child.SetNode(child.GetNext())) {
        OpenAs(out, tag, child);
        out += "/>";
    }
}

void WriteList(Cy_XString& out, const char* list, const char* item, const Cy_XmlNode& element)
{
    out += "<";
    out += list;
    out += ">";
    WriteLeaves(out, item, element);
    out += "</";
    out += list;
    out += ">";
}

void WriteBand(Cy_XString& out, const Cy_XmlNode& band)
{
    OpenAs(out, "Band", band);
    if (band.GetFirstChild() == nullptr) {
        out += "/>";
        return;
    }
    out += ">";
    for (Cy_XmlNode cell(band.GetFirstChild()); !cell.IsNull(); cell.SetNode(cell.GetNext())) {
        OpenAs(out, "Cell", cell);
        if (cell.GetFirstChild() == nullptr) {
            out += "/>";
            continue;
        }
        out += ">";
        WriteLeaves(out, "Cell", cell);
        out += "</Cell>";
    }
    out += "</Band>";
}

void WriteFormat(Cy_XString& out, const Cy_XmlNode& format)
{
    OpenAs(out, "Format", format);
    out += ">";
    for (Cy_XmlNode part(format.GetFirstChild()); !part.IsNull(); part.SetNode(part.GetNext())) {
        if (IsElementNamed(part, "Columns"))
            WriteList(out, "Columns", "Column", part);
        else if (IsElementNamed(part, "Rows"))
            WriteList(out, "Rows", "Row", part);
        else if (IsElementNamed(part, "Band"))
            WriteBand(out, part);
    }
    out += "</Format>";
}

}  // namespace

Cy_XString GridFormatsText(const Cy_XmlNode& grid)
{
    Cy_XString out;
    const Cy_XmlNode formats(grid.IsNull() ? nullptr : grid.GetFirstChild());
    if (formats.IsNull())
        return out;
    out += "<Formats>";
    for (Cy_XmlNode format(formats.GetFirstChild()); !format.IsNull(); format.SetNode(format.GetNext()))
        WriteFormat(out, format);
    out += "</Formats>";
    return out;
}

int CSerializeGrid::Serialize(const Cy_XmlNode& node) { return SerializeWithInner(node); }

void CSerializeGrid::SerializeEntry(const Cy_XString& name, const Cy_XString& raw, int kind, bool fromList)
{
    Cy_XString value = raw;
    if (fromList) {
        if (raw.GetLength() >= 2 && raw.GetString()[0] == '.' && raw.GetString()[1] == '.')
            LogMessage(kLogWarning,
                       "Cannot applied to specified path. Outside the scope of project path. (%s : %s)\n",
                       name.GetString(), raw.GetString());
        // A layout's values are taken as paths whatever the member.
        value = ToFileUrl(raw, 0);
    }
    switch (kind) {
    case 1:
        WriteEventHandler(GetObjectExpr(true), name, value);
        return;
    case -1:
        if (name.Compare("useinputpanel") != 0)
            Write(ScriptObjGetSetter(name, EscapeScriptString(value)));
        return;
    case 0:
        // The formats of a layout are the grid's contents, not a property.
        if (!(fromList && name.Compare("formats") == 0))
            WriteProperty(name, value);
        return;
    default:
        return;
    }
}

void CSerializeGrid::SerializeInner() { Write(ScriptSetObjContents(EscapeScriptString(GridFormatsText(m_element)))); }

}  // namespace lumemit
