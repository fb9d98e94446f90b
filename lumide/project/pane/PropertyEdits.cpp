// The road of one property edit through the property pane: a few values
// checked first (no ";" in a style, an id or a screen's name and device
// used once, a form's name neither "default" nor a layout's), the edit
// sent to the window that owns the object (0xBD0), then the rows the edit
// may have moved read back. A refused edit reads the rows back from the
// object, so the grid never keeps a value its owner rejected.
#include "lumide/project/pane/CBarProperty.h"

#include "lumide/project/model/tree/ItemTypes.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumdesignkit/propgrid/TiModelRow.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/util/CTiPositionUtil.h"
#include "platform/window/MessageBox.h"
#include "platform/window/WinUser.h"

#include <libxml/tree.h>

#include <string>

using namespace lumide::project;

namespace property_edits {

constexpr UINT kMsgPropertyEdited = 0xBD0;
constexpr UINT kMsgIsIdUsed = 0x915;
// Property-info flag of a property whose value changes the rows shown.
constexpr uint32_t kRebuildFlag = 0x100;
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

// The property an id names: its part before the first unescaped ".".
std::string FirstIdPart(const CString& id)
{
    const std::string text = id.ToUtf8();
    std::string part;
    for (size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\\' && i + 1 < text.size()) {
            part += text[++i];
            continue;
        }
        if (text[i] == '.')
            break;
        part += text[i];
    }
    return part;
}

uint32_t PropertyFlags(Cy_Object* object, const char* name)
{
    const _MAP_OBJPROP_INFO* info = CTiObject::FindPropInfo(object, name);
    return info ? info->info.flags : 0;
}

// Properties whose value decides which rows the grid has.
bool RebuildsRows(Cy_Object* object, const std::string& name)
{
    if (name.empty())
        return false;
    CString lower(name.c_str());
    lower.MakeLower();
    return (PropertyFlags(object, name.c_str()) & kRebuildFlag) != 0 || lower == CString(u"innerdataset") ||
           lower == CString(u"codecolumn") || lower == CString(u"datacolumn");
}

}  // namespace property_edits

// The rows rebuilt; a plugin's rebuilding properties copied back into its
// element, which is what the project file keeps of it.
void CBarProperty::RebuildAfterEdit()
{
    using namespace property_edits;
    // Emptying the grid forgets what it showed.
    CTiObject* project = m_grid.m_pTiObject;
    Cy_Object* object = m_grid.m_pObject;
    m_grid.SetRedraw(FALSE);
    m_grid.ResetContent(true, true);
    if (!m_grid.m_bEventMode && project)
        m_grid.ShowTiObjectProperties(project, true);
    m_grid.SetRedraw(TRUE);
    _xmlNode* element = project ? project->GetNode() : nullptr;
    if (!element || !object || std::string(object->GetTypeName() ? object->GetTypeName() : "") != "Plugin")
        return;
    Cy_XString name;
    for (int at = CyNextEnumerableProperty(*object, 0, 0, name); !name.IsEmpty();
         at = CyNextEnumerableProperty(*object, at + 1, 0, name)) {
        const std::string property = name.GetString();
        name = "";
        if (!(PropertyFlags(object, property.c_str()) & kRebuildFlag))
            continue;
        Cy_Variant value;
        if (project->GetProperty(property.c_str(), value, "") < 0 || value.GetObjectRaw())
            continue;
        const std::string text = value.ToString().GetString();
        const std::string current = Attribute(element, property.c_str());
        if (CString(text.c_str()).CompareNoCase(CString(current.c_str()).GetString()) == 0)
            continue;
        if (property == "index" && !current.empty())
            continue;
        xmlSetProp(element, BAD_CAST property.c_str(), BAD_CAST text.c_str());
    }
}

int CBarProperty::SetObjectProperty(CTiObject* object, const char* name, const Cy_Variant& value)
{
    if (!object || !name)
        return 0;
    CTiUndoItem* undo = Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign
                            ? Host().GetViewUndoList(m_pLinkedView)
                            : nullptr;
    const int result = object->SetProperty(name, value, undo, 1, nullptr, nullptr);
    if (result < 0) {
        if (result == -5)
            Host().WriteOutput(std::string("'") + name + "' is not exist.");
        return 0;
    }
    if (undo)
        Host().NotifyDesignObjectsChanged(m_pLinkedView);
    return 1;
}

int CBarProperty::ApplyStyleValueToSelection(CTiPropGridItem* row)
{
    if (!m_grid.m_pTiObject || !m_grid.m_pObject)
        return 0;
    if (!m_pLinkedView)
        return 1;
    switch (Host().GetViewKind(m_pLinkedView)) {
    case PropertyViewKind::kFormDesign: {
        const std::string pseudo = m_grid.m_strPseudo.ToUtf8();
        CTiUndoItem* undo = Host().GetViewUndoList(m_pLinkedView);
        for (CTiObject* selected : Host().GetDesignSelection(m_pLinkedView))
            if (selected)
                selected->SetStylePropValue(TiModelRow(row), pseudo.c_str(), undo, 1);
        Host().ReloadFormStyles(m_pLinkedView);
        Host().NotifyDesignObjectsChanged(m_pLinkedView);
        break;
    }
    case PropertyViewKind::kDocument:
        ::SendMessageW(m_pLinkedView->GetSafeHwnd(), property_edits::kMsgPropertyEdited,
                       reinterpret_cast<WPARAM>(m_grid.m_pObject), reinterpret_cast<LPARAM>(row));
        break;
    default:
        break;
    }
    return 1;
}

void CBarProperty::CommitInplaceEdit()
{
    CXTPPropertyGridItem* row = m_grid.GetSafeHwnd() ? m_grid.GetSelectedItem() : nullptr;
    if (!row)
        return;
    const HWND edit = row->GetInplaceEdit().GetSafeHwnd();
    if (edit && ::GetFocus() == edit)
        ::SendMessageW(edit, WM_KILLFOCUS, 0, 0);
}

LRESULT CBarProperty::OnEditEffect(WPARAM, LPARAM lParam)
{
    if (!lParam)
        return -1;
    Host().EditEffect(reinterpret_cast<CTiPropGridItem*>(lParam));
    return 0;
}

int CBarProperty::OnItemValueChanged(CTiPropGridItem* row)
{
    using namespace property_edits;
    if (m_grid.m_bLoading)
        return 1;
    m_pCurrentRow = nullptr;
    if (!row)
        return 0;
    // A read-only project takes no edit: the row reads back what it holds.
    if (Host().RefusesEdits()) {
        if (CXTPPropertyGridItem* top = property_edits::TopRowOf(row))
            RefreshProperty(top->GetCaption(), 1);
        return 1;
    }
    // A rule of a CSS view belongs to the view alone.
    if (m_pShownCssObject && Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kCss) {
        ::SendMessageW(m_pLinkedView->GetSafeHwnd(), kMsgPropertyEdited, reinterpret_cast<WPARAM>(m_pShownCssObject),
                       reinterpret_cast<LPARAM>(row));
        return 1;
    }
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
    LRESULT answer = 0;
    // Without a window that owns the edit nothing is checked or sent; the
    // rows it may have moved are still read back.
    if (target) {
        const WPARAM object =
            projectSide ? reinterpret_cast<WPARAM>(project) : reinterpret_cast<WPARAM>(m_grid.m_pObject);
        if (!CheckId(target, object, row, id))
            return 1;
        if (project && project->GetItemType() == kItemScreen) {
            const int screen = CheckScreen(project, row, id);
            if (screen <= 0)
                return screen < 0 ? -1 : 1;
        } else if (project && project->GetItemType() == kItemForm && !CheckFormName(project, row, id)) {
            return 1;
        }
        answer = ::SendMessageW(target, kMsgPropertyEdited, object, reinterpret_cast<LPARAM>(row));
        if (id.IsEmpty())
            return -1;
        if (project && project->GetItemType() == kItemScreen)
            return 1;
    }
    if (id.CompareNoCase(u"class") == 0 && Host().GetViewKind(m_pLinkedView) == PropertyViewKind::kFormDesign)
        Host().ReloadFormStyles(m_pLinkedView);
    if (m_grid.m_pObject && RebuildsRows(m_grid.m_pObject, FirstIdPart(id))) {
        RebuildAfterEdit();
        return 1;
    }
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
