// The road of one property edit through the property pane: a few values
// checked first (no ";" in a style, an id or a screen's name and device
// used once, a form's name neither "default" nor a layout's), the edit
// sent to the window that owns the object (0xBD0), then the rows the edit
// may have moved read back. A refused edit reads the rows back from the
// object, so the grid never keeps a value its owner rejected.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumdesignkit/project/CTiObject.h"
#include "lumdesignkit/util/CTiPositionUtil.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>

using namespace lumide::project;

namespace property_edits {

constexpr UINT kMsgPropertyEdited = 0xBD0;
constexpr UINT kMsgIsIdUsed = 0x915;
constexpr const char* kPositionRows[] = {"left", "top", "width", "height", "right", "bottom"};

std::string AlreadyExists(const CString& value)
{
    std::string text(1, '\'');
    text.append(value.ToUtf8()).append("' is already exist.");
    return text;
}

std::string Attribute(_xmlNode* node, const char* name)
{
    xmlChar* value = node ? xmlGetProp(node, BAD_CAST name) : nullptr;
    std::string text = value ? reinterpret_cast<const char*>(value) : "";
    xmlFree(value);
    return text;
}

// The row just below the category the row lies in.
CXTPPropertyGridItem* TopRowOf(CXTPPropertyGridItem* row)
{
    while (row && row->GetParentItem() && !row->GetParentItem()->IsCategory())
        row = row->GetParentItem();
    return row;
}

}  // namespace property_edits

int CBarProperty::OnItemValueChanged(CTiPropGridItem* row)
{
    using namespace property_edits;
    if (m_grid.m_bLoading)
        return 1;
    m_pCurrentRow = nullptr;
    if (!row)
        return 0;
    const CString id = row->GetPropID(1);
    CString value = row->GetValue();
    CString lowerId = id;
    lowerId.MakeLower();
    if (lowerId.Find(u"style") >= 0 && value.Find(u';') >= 0) {
        ::MessageBoxW(GetSafeHwnd(), u"( ; ) is an invalid character in style property", u"Error", MB_ICONERROR);
        value.Remove(u';');
        row->SetValue(value);
    }
    CTiObject* project = m_grid.m_pTiObject;
    bool projectSide = false;
    const HWND target = Host().GetEditTarget(project, projectSide);
    if (!target)
        return 1;
    const WPARAM object = projectSide ? reinterpret_cast<WPARAM>(project) : reinterpret_cast<WPARAM>(m_grid.m_pObject);
    if (!CheckId(target, object, row, id))
        return 1;
    if (project && project->GetItemType() == kItemScreen) {
        const int screen = CheckScreen(project, row, id);
        if (screen <= 0)
            return screen < 0 ? -1 : 1;
    } else if (project && project->GetItemType() == kItemForm && !CheckFormName(project, row, id)) {
        return 1;
    }
    const LRESULT answer = ::SendMessageW(target, kMsgPropertyEdited, object, reinterpret_cast<LPARAM>(row));
    if (id.IsEmpty())
        return -1;
    if (project && project->GetItemType() == kItemScreen)
        return 1;
    // A child row, a row with children or an owner that changed more than
    // the row: the whole property read back; an emptied row by its id.
    CXTPPropertyGridItem* top = property_edits::TopRowOf(row);
    const bool hasChildren = row->GetChilds() && row->GetChilds()->GetCount() > 0;
    if (top && (top != row || hasChildren || answer == -1))
        RefreshProperty(top->GetCaption(), 1);
    else if (row->GetValue().IsEmpty())
        RefreshProperty(id, 1);
    // A moved edge moves the others; with several objects selected each
    // keeps its own, so only the edited row is read.
    if (CTiPositionUtil::IsPositionID(id.ToUtf8().c_str(), 1, 1) && !IsMultipleSelection())
        RefreshPositionRows();
    return 1;
}

bool CBarProperty::CheckId(HWND target, WPARAM object, CTiPropGridItem* row, const CString& id)
{
    if (row->GetEditType() != 6 && id.CompareNoCase(u"id") != 0)
        return true;
    if (!::SendMessageW(target, property_edits::kMsgIsIdUsed, object, reinterpret_cast<LPARAM>(row)))
        return true;
    RefuseEdit(property_edits::AlreadyExists(row->GetValue()));
    return false;
}

// 1 accepted, 0 refused, -1 a screen without its tree item.
int CBarProperty::CheckScreen(CTiObject* screen, CTiPropGridItem* row, const CString& id)
{
    using property_edits::Attribute;
    if (!screen->GetTreeItem())
        return -1;
    const bool name = id.CompareNoCase(u"name") == 0;
    const bool device = id.CompareNoCase(u"device") == 0;
    const std::string value = row->GetValue().ToUtf8();
    _xmlNode* element = screen->GetNode();
    if ((!name && !device) || !element || !element->parent || (device && value.empty()))
        return 1;
    for (_xmlNode* other = xmlFirstElementChild(element->parent); other; other = xmlNextElementSibling(other)) {
        if (other == element)
            continue;
        if (Attribute(other, name ? "name" : "device") == value) {
            RefuseEdit(property_edits::AlreadyExists(row->GetValue()));
            return 0;
        }
    }
    return 1;
}

bool CBarProperty::CheckFormName(CTiObject* form, CTiPropGridItem* row, const CString& id)
{
    if (id.CompareNoCase(u"name") != 0)
        return true;
    const CString value = row->GetValue();
    if (value.CompareNoCase(u"default") == 0) {
        std::string message = "Cannot use the name. The name '";
        message.append(value.ToUtf8()).append("' is invalid identifier.");
        RefuseEdit(message);
        return false;
    }
    for (_xmlNode* child = form->GetNode() ? xmlFirstElementChild(form->GetNode()) : nullptr; child;
         child = xmlNextElementSibling(child)) {
        if (xmlStrcmp(child->name, BAD_CAST "Layout") == 0 &&
            property_edits::Attribute(child, "name") == value.ToUtf8()) {
            RefuseEdit(property_edits::AlreadyExists(value));
            return false;
        }
    }
    return true;
}

void CBarProperty::RefuseEdit(const std::string& message)
{
    Host().WriteOutput(message);
    RefreshProperty(CString(), 0);
}

int CBarProperty::RefreshProperty(const CString& name, int nested)
{
    if (name == CString(u"position1"))
        return RefreshPositionRows();
    CTiPropGridItem* row = name.IsEmpty() ? nullptr : m_grid.FindItem(name, nested);
    if (!row) {
        m_grid.ResetValues(false, false);
        return 1;
    }
    const bool loading = m_grid.m_bLoading;
    m_grid.m_bLoading = true;
    m_grid.ResetValues(row, m_grid.m_pObject);
    m_grid.m_bLoading = loading;
    return 1;
}

int CBarProperty::RefreshPositionRows()
{
    const bool loading = m_grid.m_bLoading;
    for (const char* name : property_edits::kPositionRows) {
        if (CTiPropGridItem* row = m_grid.FindItem(CString(name), 1)) {
            m_grid.m_bLoading = true;
            m_grid.ResetValues(row, m_grid.m_pObject);
            m_grid.m_bLoading = loading;
        }
    }
    return 1;
}

CTiPropGridItem* CBarProperty::FindRowByPath(const CString& name, const CString& childCaption)
{
    CTiPropGridItem* row = m_grid.FindItem(name, 0);
    if (!row || childCaption.IsEmpty())
        return row;
    return FindChildRowByCaption(row, childCaption);
}

CTiPropGridItem* CBarProperty::FindChildRowByCaption(CXTPPropertyGridItem* row, const CString& caption)
{
    CXTPPropertyGridItems* children = row ? row->GetChilds() : nullptr;
    for (int i = 0; children && i < children->GetCount(); ++i) {
        CXTPPropertyGridItem* child = children->GetAt(i);
        auto* tiChild = dynamic_cast<CTiPropGridItem*>(child);
        if (tiChild && child->GetCaption().CompareNoCase(caption.GetString()) == 0)
            return tiChild;
        if (CTiPropGridItem* found = FindChildRowByCaption(child, caption))
            return found;
    }
    return nullptr;
}
