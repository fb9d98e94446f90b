// Showing an engine object's properties: the build of the rows from the
// object's property map (the row filter, the categories in index order,
// the identity row, the project item's other attributes as user
// properties), the choice between a rebuild and a refresh, and the row of
// one property with its value.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignkit/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignkit/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"
#include "lumdesignkit/util/TiNames.h"
#include "lumdesignkit/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"

#include <cstring>

namespace {

constexpr int kItemTypeNoIdentityA = 34;
constexpr int kItemTypeNoIdentityB = 90;
constexpr uint32_t kFlagHostedControl = 0x100;
constexpr uint32_t kFlagReadOnly = 0x40;
const char* const kHostClasses[] = {"ActiveX", "AppletComp", "Applet", "Plugin"};

CString ClassNameOf(Cy_Object* object)
{
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    const char* name = classObject && classObject->GetName() ? classObject->GetName() : object->GetTypeName();
    return XSTR_TO_CSTR(name ? name : "");
}

CString NodeNameOf(CTiObject* item)
{
    return item && item->GetNode() ? XSTR_TO_CSTR(Cy_XmlNode(item->GetNode()).GetName()) : CString();
}

bool IsVisual(Cy_Object* object) { return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()); }

// The value of a property as the grid shows it.
CString ValueText(Cy_Object* object, const char* name)
{
    Cy_Variant value;
    if (!object || object->GetProperty(Cy_XString(name), value) < 0)
        return CString();
    const Cy_Variant& read = value.Deref();
    if (read.GetTag() == CY_VT_OBJECT) {
        Cy_XString text;
        if (read.ToObject() && GetObjectValueStr(read.ToObject(), text, object, name))
            return XSTR_TO_CSTR(text.GetString());
        return CString();
    }
    return XSTR_TO_CSTR(read.ToString().GetString());
}

} // namespace

int CTiPropGrid::IsObjectTypeDifferent(Cy_Object* pObject, CTiObject* pTiObject)
{
    if ((m_pObject == nullptr) != (pObject == nullptr))
        return 1;
    const CString shown = m_pObject ? ClassNameOf(m_pObject) : NodeNameOf(m_pTiObject);
    const CString given = pObject ? ClassNameOf(pObject) : NodeNameOf(pTiObject);
    if (shown != given)
        return 1;
    if (!pObject || !m_pObject)
        return 0;
    for (const char* host : kHostClasses)
        if (given == XSTR_TO_CSTR(host))
            return pObject == m_pObject ? 0 : 1;
    return 0;
}

int CTiPropGrid::ShowProperties(Cy_Object* pObject, bool bSetValues, bool /*bUnused*/, bool bRestoreScroll)
{
    int result = 0;
    if (pObject) {
        XTPPropertyGridSortOrder sort = GetPropertySort();
        if (GetSafeHwnd())
            SetRedraw(FALSE);
        if (pObject->IsInstanceOf(CTiObject::_TypeCode()))
            result = ShowTiObjectProperties(static_cast<CTiObject*>(pObject), bSetValues && !m_bBindMode);
        else if (m_bMultiSelect || IsObjectTypeDifferent(pObject, nullptr) || !HasCategoryRows())
            result = ShowObjectProperties(pObject, bSetValues, true, false);
        else {
            m_pObject = pObject;
            result = 1;
        }
        if (!m_bEventMode)
            GetGridView().SetPropertySort(sort, TRUE);
        if (GetSafeHwnd())
            SetRedraw(TRUE);
        RedrawControl();
    }
    if (bRestoreScroll && GetGridView().GetSafeHwnd()) {
        GetGridView().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_nSavedScroll), 0);
        GetGridView().SendMessage(LB_SETCURSEL, static_cast<WPARAM>(m_nSavedSel), 0);
    }
    return result;
}

int CTiPropGrid::ShowTiObjectProperties(CTiObject* pTiObject, bool bSetValues)
{
    Cy_Object* object = pTiObject->GetObject();
    if (!object)
        return 0;
    const bool rebuild = m_bMultiSelect || m_pTiObject != pTiObject || IsObjectTypeDifferent(object, pTiObject) ||
                         !HasCategoryRows();
    if (!rebuild) {
        m_pObject = object;
        return 1;
    }
    ResetContent(false, false);
    m_pTiObject = pTiObject;
    m_pObject = object;
    return ShowObjectProperties(object, bSetValues, false, false);
}

bool CTiPropGrid::WantsIdentityRow(Cy_Object* pObject) const
{
    if (m_bBindMode || m_bStyleMode || m_bEventMode || !m_pTiObject || pObject != m_pObject ||
        pObject->IsInstanceOf(CTiObject::_TypeCode()))
        return false;
    const int type = m_pTiObject->GetItemType();
    if (type == kItemTypeNoIdentityA || type == kItemTypeNoIdentityB)
        return false;
    return NodeNameOf(m_pTiObject) != u"Layout";
}

void CTiPropGrid::AddSupportMarker(CTiPropGridItem* pItem, int nSupportCode)
{
    const CString tooltip = GetObjectTypeTooltip(nSupportCode, CString(), CString());
    pItem->SetTooltip(tooltip);
    if (!m_bAnyMode)
        return;
    const int level = GetShowModeType(nSupportCode);
    pItem->GetMetrics(FALSE, TRUE)->m_nImage = level;
    CXTPPropertyGridItems* children = pItem->GetChilds();
    for (int i = 0; i < children->GetCount(); ++i)
        children->GetAt(i)->GetMetrics(FALSE, TRUE)->m_nImage = level;
}

void CTiPropGrid::AddIdentityRow(Cy_Object* pObject)
{
    CXTPPropertyGridItem* information = GetCategoryItem(TI_CATEGORY_INFORMATION, true);
    if (!information)
        return;
    auto* row = new CTiPropGridItem(CString(u"id"));
    if (!information->AddChildItem(row)) {
        delete row;
        return;
    }
    row->SetEditType(CY_VTID);
    row->SetDescription(u"ID Property");
    CString name = XSTR_TO_CSTR(pObject->GetName() ? pObject->GetName() : "");
    if (name.IsEmpty())
        name = XSTR_TO_CSTR(m_pTiObject->GetAttrStr("id").GetString());
    if (name.IsEmpty())
        row->ResetValue();
    else
        row->SetValue(name);
    if (m_bAnyMode)
        AddSupportMarker(row, 1);
}

void CTiPropGrid::AddItemAttributes(Cy_Object* pObject)
{
    if (m_bEventMode || !m_pTiObject || m_pTiObject->GetObject() != pObject || !m_pTiObject->GetNode())
        return;
    const int type = m_pTiObject->GetItemType();
    if (type != 13 && type != 38 && type != 40)
        return;
    Cy_XmlNode node(m_pTiObject->GetNode());
    if (node.GetAttrCount() <= 1)
        return;
    CXTPPropertyGridItem* misc = m_aCategories[TI_CATEGORY_MISC].m_pItem;
    for (int i = 0; i < node.GetAttrCount(); ++i) {
        const char* name = node.GetAttrID(i);
        if (!name)
            continue;
        if (std::strcmp(name, "id") == 0) {
            pObject->SetName(node.GetAttrStr(name));
            continue;
        }
        // An attribute that is a property of the object is shown by its row.
        if (CyObjMapFindProp(pObject->GetObjPropertyMap(), name))
            continue;
        const CString caption = XSTR_TO_CSTR(name);
        if (misc && misc != kNeeded && static_cast<CTiPropGridItems*>(misc->GetChilds())->FindItem(caption, FALSE))
            continue;
        CXTPPropertyGridItem* user = GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, true);
        if (CTiPropGridItem* row = AddChildItem(user, CY_VTMSTR, caption, CString(), XSTR_TO_CSTR(node.GetAttrStr(name)), nullptr))
            row->SetEditType(CY_VTMSTR);
    }
}

CTiPropGridItem* CTiPropGrid::AddProperty(Cy_Object* pObject, const _MAP_OBJPROP_INFO* pRow,
                                          CXTPPropertyGridItem* pCategory, bool bSetValues, void* /*pList*/)
{
    if (!pObject || !pRow || !pCategory || !pRow->item.name)
        return nullptr;
    const CString caption = XSTR_TO_CSTR(pRow->item.name);
    const CString description = XSTR_TO_CSTR(pRow->info.helpText ? pRow->info.helpText : "");
    const CString value = bSetValues ? ValueText(pObject, pRow->item.name) : CString();
    const int editType = TiEditTypeOf(pRow);
    CTiPropGridItem* row = AddChildItem(pCategory, editType, caption, description, value, pRow->info.valueTable);
    if (!row && !m_bBindMode && editType != CY_NOTPROP) {
        // Kinds without an editor of their own show their value as text.
        row = AddChildItem(pCategory, CY_VTSTR, caption, description, value, nullptr);
        if (row)
            row->SetEditType(editType);
    }
    if (!row)
        return nullptr;
    if (!m_bReducedMenu && pRow->info.defaultText) {
        CString defaultText = XSTR_TO_CSTR(pRow->info.defaultText);
        if (editType == CY_VTBOOL)
            defaultText = defaultText == u"1" ? CString(u"true") : defaultText == u"0" ? CString(u"false") : defaultText;
        row->SetDefaultValue(defaultText);
    }
    uint32_t kinds = 0;
    if (pRow->info.flags & TI_PROP_STYLE)
        kinds |= TI_ROW_STYLE;
    if (pRow->info.flags & kFlagReadOnly)
        kinds |= TI_ROW_READONLY;
    if (m_bBindMode)
        kinds |= TI_ROW_BIND;
    row->SetPropType(kinds);
    return row;
}

int CTiPropGrid::ShowObjectProperties(Cy_Object* pObject, bool bSetValues, bool bRebuild, bool bReleaseLists)
{
    const CString keptPseudo = m_strPseudo;
    m_strPseudo = u"enabled";
    const bool redrawOff = bRebuild && GetSafeHwnd();
    if (redrawOff)
        SetRedraw(FALSE);
    CTiObject* item = m_pTiObject;
    if (bRebuild) {
        ResetContent(bReleaseLists, false);
        m_pTiObject = item;
        m_pObject = pObject;
    }
    const Cy_ObjectMapPtr* map = pObject ? &pObject->GetObjPropertyMap() : nullptr;
    if (map && CyObjMapCount(*map) == 0) {
        Cy_Object* super = GetSuperObject(pObject);
        map = super ? &super->GetObjPropertyMap() : nullptr;
    }
    if (!map || CyObjMapCount(*map) == 0) {
        if (redrawOff)
            SetRedraw(TRUE);
        m_strPseudo = keptPseudo;
        return 1;
    }
    m_bLoading = true;
    ++m_nBuilds;
    const TiPropRowMode mode = RowMode();
    const bool visual = IsVisual(pObject);
    const int count = CyObjMapCount(*map);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*map, i);
        if (!TiPassesRowFilter(row, visual, mode))
            continue;
        TiPropCategory& category = m_aCategories[TiCategoryOfGroup(row->info.category)];
        if (!category.m_pItem || (category.m_pItem != kNeeded && !category.m_pItem->HasChilds()))
            category.m_pItem = kNeeded;
    }
    const bool identity = WantsIdentityRow(pObject);
    if (identity && !m_aCategories[TI_CATEGORY_INFORMATION].m_pItem)
        m_aCategories[TI_CATEGORY_INFORMATION].m_pItem = kNeeded;
    for (TiPropCategory& category : m_aCategories)
        if (category.m_pItem == kNeeded)
            category.m_pItem = GetTiGridView().AddCategory(category.m_strCaption);
    for (int i = 0; i < count; ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*map, i);
        if (!TiPassesRowFilter(row, visual, mode))
            continue;
        CXTPPropertyGridItem* category = m_aCategories[TiCategoryOfGroup(row->info.category)].m_pItem;
        CTiPropGridItem* made = AddProperty(pObject, row, category, bSetValues, nullptr);
        if (!made)
            continue;
        AddSupportMarker(made, row->info.designFlag);
        if ((row->info.flags & kFlagReadOnly) || m_bReadOnly)
            made->SetReadOnly(TRUE);
    }
    if (identity)
        AddIdentityRow(pObject);
    AddItemAttributes(pObject);
    if (m_bAutoExpand)
        for (TiPropCategory& category : m_aCategories)
            if (category.m_pItem && category.m_pItem != kNeeded)
                category.m_pItem->Expand();
    if ((m_bBindMode || m_bInitValueMode) && m_aCategories[TI_CATEGORY_LAYOUT_INFORMATION].m_pItem)
        m_aCategories[TI_CATEGORY_LAYOUT_INFORMATION].m_pItem->SetVisible(FALSE);
    m_strPseudo = keptPseudo;
    m_pObjectList = nullptr;
    m_bLoading = false;
    if (redrawOff) {
        SetRedraw(TRUE);
        RedrawControl();
    }
    return 1;
}
