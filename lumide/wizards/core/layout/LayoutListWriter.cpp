// The layout list writer of LayoutListWriter.h.
#include "lumide/wizards/core/layout/LayoutListWriter.h"

#include "lumide/wizards/core/layout/LayoutNames.h"

#include "lumdesignmodel/util/TiFdlXml.h"
#include "lumbase/xml/Cy_XmlDoc.h"
#include "lumbase/xml/Cy_XmlNode.h"

#include <vector>

namespace lumide::wizards {

namespace {

CString WrittenAttrText(_xmlNode* element, const char* name)
{
    const char* value = Cy_XmlNode(element).GetAttrStr(name);
    return CString(value ? value : "");
}

void SetAttr(_xmlNode* element, const char* name, const CString& value)
{
    Cy_XmlNode(element).SetAttrStr(name, value.ToUtf8().c_str());
}

// Sets the attribute, or removes it for an empty value.
void SetOrRemove(_xmlNode* element, const char* name, const CString& value)
{
    if (value.IsEmpty())
        XmlNode_DelAttrStr(element, name);
    else
        SetAttr(element, name, value);
}

// The element that holds the owner's layout list: the owner below 1.4, its
// `Layouts` from 1.4 on (made when create is set). The dialogs copy it and
// the writer walks it, so that a layout the rows never showed (one left
// directly under a newer owner) is never taken for a deleted one.
_xmlNode* ListElementOf(_xmlNode* owner, bool create)
{
    if (GetFdlVersion(owner) < 1.4)
        return owner;
    _xmlNode* list = Cy_XmlNode(owner).GetChild("Layouts", 0);
    return list || !create ? list : Cy_XmlNode(owner).AppendChild("Layouts");
}

// The list's `Layout` elements in order, taken before any of them goes.
std::vector<_xmlNode*> LayoutElementsOf(_xmlNode* owner)
{
    std::vector<_xmlNode*> elements;
    _xmlNode* list = ListElementOf(owner, false);
    for (_xmlNode* child = list ? Cy_XmlNode(list).GetFirstChild() : nullptr; child;
         child = Cy_XmlNode(child).GetNext()) {
        const char* name = Cy_XmlNode(child).GetName();
        if (name && Cy_XString(name).CompareNoCase("Layout") == 0)
            elements.push_back(child);
    }
    return elements;
}

_xmlNode* AppendLayout(_xmlNode* owner)
{
    return AppendLayoutNode(owner, GetFdlVersion(owner) < 1.4 ? 1 : 0);
}

void Remove(_xmlNode* layout)
{
    Cy_XmlNode(Cy_XmlNode(layout).GetParent()).RemoveChild(layout);
}

// A copy of the element in a document of the operation's own: the image
// before a change, which the undo record keeps.
class BeforeImage {
public:
    explicit BeforeImage(_xmlNode* element) : m_doc(new Cy_XmlDoc())
    {
        if (!m_doc->CreateLibXml2())
            return;
        Cy_XmlNode root(m_doc->GetRootNode());
        m_copy = root.AppendChild(Cy_XmlNode(element).GetName());
        Cy_XmlNode into(m_copy);
        if (m_copy && !Cy_XmlNode(element).CopyAllTo(&into))
            m_copy = nullptr;
    }
    _xmlNode* Get() const { return m_copy; }

private:
    Cy_ObjectPtrT<Cy_XmlDoc> m_doc;
    _xmlNode* m_copy = nullptr;
};

// The row's cells into the element: name, width and height always; screen
// id and description (form layouts) only when not empty.
void WriteRow(_xmlNode* layout, const LayoutListTable& rows, int row)
{
    SetAttr(layout, "name", rows.Cell(row, rows.NameColumn()));
    if (rows.ScreenIdColumn() >= 0)
        SetOrRemove(layout, "screenid", rows.Cell(row, rows.ScreenIdColumn()));
    SetAttr(layout, "width", rows.Cell(row, rows.WidthColumn()));
    SetAttr(layout, "height", rows.Cell(row, rows.HeightColumn()));
    if (rows.DescriptionColumn() >= 0)
        SetOrRemove(layout, "description", rows.Cell(row, rows.DescriptionColumn()));
}

// Every row left becomes a new layout at the end, in table order; whether
// any was made.
bool AppendRows(const LayoutListTable& rows, _xmlNode* owner, int action, LayoutListWriteSite& site)
{
    bool made = false;
    for (int r = 0; r < rows.RowCount(); ++r) {
        _xmlNode* layout = AppendLayout(owner);
        if (!layout)
            break;
        WriteRow(layout, rows, r);
        site.RecordLayout(action, nullptr, layout);
        made = true;
    }
    return made;
}

// An unnamed layout of the size, appended to the owner; null when it
// cannot be made.
_xmlNode* AppendDefaultLayout(_xmlNode* owner, int width, int height)
{
    _xmlNode* layout = AppendLayout(owner);
    if (!layout)
        return nullptr;
    CString text;
    text.Format(u"%d", width);
    SetAttr(layout, "width", text);
    text.Format(u"%d", height);
    SetAttr(layout, "height", text);
    return layout;
}

}  // namespace

_xmlNode* CopyLayoutList(_xmlNode* owner, Cy_XmlDoc& copy)
{
    if (!owner || !copy.CreateLibXml2())
        return nullptr;
    _xmlNode* list = ListElementOf(owner, true);
    if (!list)
        return nullptr;
    Cy_XmlNode root(copy.GetRootNode());
    _xmlNode* made = root.AppendChild(Cy_XmlNode(list).GetName());
    Cy_XmlNode into(made);
    return made && Cy_XmlNode(list).CopyAllTo(&into) ? made : nullptr;
}

int CreateDefaultFormLayout(_xmlNode* form, const LayoutListTable& rows, int width, int height)
{
    if (!form || rows.RowCount() == 0 || GetChildLayoutNode(form, 0))
        return 0;
    return AppendDefaultLayout(form, width, height) ? 1 : 0;
}

int ApplyLayouts(LayoutListTable& rows, _xmlNode* form, LayoutListWriteSite& site)
{
    if (!form || rows.Mode() != LayoutListMode::Layouts || !site.HasDesignView())
        return 0;
    const char* attributes[] = {"name", "screenid", "width", "height", "description"};
    bool changed = false;
    for (_xmlNode* layout : LayoutElementsOf(form)) {
        if (layouts::IsUnnamedLayoutNode(Cy_XmlNode(layout)))
            continue;
        const int row = rows.FindLoaded(WrittenAttrText(layout, "name"));
        if (row < 0) {
            site.RecordLayout(kFormLayoutsAction, layout, nullptr);
            Remove(layout);
            changed = true;
            continue;
        }
        BeforeImage before(layout);
        bool differs = false;
        for (int c = 0; c < 5 && !differs; ++c)
            differs = rows.Cell(row, c) != WrittenAttrText(layout, attributes[c]);
        if (differs) {
            WriteRow(layout, rows, row);
            site.RecordLayout(kFormLayoutsAction, before.Get(), layout);
            changed = true;
        }
        rows.RemoveRow(row);
    }
    changed = AppendRows(rows, form, kFormLayoutsAction, site) || changed;
    if (!changed)
        return 0;
    site.Finish(true);
    return 1;
}

int ApplySubLayouts(LayoutListTable& rows, _xmlNode* component, int width, int height, LayoutListWriteSite& site)
{
    if (!component || rows.Mode() != LayoutListMode::SubLayouts || !site.HasDesignView())
        return 0;
    bool changed = false;
    // A component without any layout that gets sub-layouts keeps its own
    // size as its default one; no row stands for it.
    _xmlNode* madeDefault = nullptr;
    if (rows.RowCount() > 0 && !GetChildLayoutNode(component, 0) &&
        (madeDefault = AppendDefaultLayout(component, width, height))) {
        site.RecordLayout(kSubLayoutsAction, nullptr, madeDefault);
        changed = true;
    }
    for (_xmlNode* layout : LayoutElementsOf(component)) {
        if (layout == madeDefault)
            continue;
        const bool unnamed = layouts::IsUnnamedLayoutNode(Cy_XmlNode(layout));
        const int row = rows.FindLoaded(unnamed ? CString(u"default") : WrittenAttrText(layout, "name"));
        if (row < 0) {
            site.RecordLayout(kSubLayoutsAction, layout, nullptr);
            Remove(layout);
            changed = true;
            continue;
        }
        const CString oldWidth = WrittenAttrText(layout, "width");
        const CString oldHeight = WrittenAttrText(layout, "height");
        const bool sized = rows.Cell(row, 1) != oldWidth || rows.Cell(row, 2) != oldHeight;
        if (unnamed) {
            if (sized) {
                site.RecordLayoutAttr("width", oldWidth, rows.Cell(row, 1));
                site.RecordLayoutAttr("height", oldHeight, rows.Cell(row, 2));
                SetAttr(layout, "width", rows.Cell(row, 1));
                SetAttr(layout, "height", rows.Cell(row, 2));
                changed = true;
            }
        } else if (sized || rows.Cell(row, 0) != WrittenAttrText(layout, "name")) {
            BeforeImage before(layout);
            WriteRow(layout, rows, row);
            site.RecordLayout(kSubLayoutsAction, before.Get(), layout);
            changed = true;
        }
        rows.RemoveRow(row);
    }
    changed = AppendRows(rows, component, kSubLayoutsAction, site) || changed;
    if (!changed)
        return 0;
    site.Finish(false);
    return 1;
}

}  // namespace lumide::wizards
