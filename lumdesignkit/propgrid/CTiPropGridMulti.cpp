// What the grid shows besides one engine object: the properties several
// selected objects have in common (the first one's values), a project item
// with or without an engine object behind it, and user properties, the
// free attributes a form or component carries beyond its class's.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/dialogs/TiPropGridDialogs.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/App/Cy_PlatformGlobal.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumuikit/KitMessages.h"
#include "platform/window/MessageBox.h"

#include <cstring>
#include <map>
#include <string>

namespace {

constexpr int kApplicationItem = 90;
constexpr int kNoOwnRowsItem = 13;
constexpr UINT kVerbAddApplicationProperty = 100;
constexpr int kFullSupport = 1;

bool IsVisualObject(const Cy_Object* object)
{
    return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode());
}

// The object's map, or its super object's when its own is empty.
const Cy_ObjectMapPtr* MapOf(Cy_Object* object)
{
    const Cy_ObjectMapPtr* map = &object->GetObjPropertyMap();
    if (CyObjMapCount(*map) == 0)
        if (Cy_Object* super = GetSuperObject(object))
            map = &super->GetObjPropertyMap();
    return CyObjMapCount(*map) > 0 ? map : nullptr;
}

// Item types that show an engine class's rows for their element (the
// element's name, or "ColumnInfo") and those that show nothing.
const char* XmlClassName(int type, const char* elementName)
{
    switch (type) {
    case 13: case 18: case 20: case 22: case 23: case 24: case 25: case 26: case 27: case 28: case 29:
    case 30: case 32: case 34: case 36: case 38: case 40: case 90:
        return elementName;
    case 14:
        return "ColumnInfo";
    default:
        return nullptr;
    }
}

} // namespace

int CTiPropGrid::ShowObjectListProperties(CTiObjectList& list, bool bSetValues)
{
    const XTPPropertyGridSortOrder sort = GetPropertySort();
    SaveSelectionStatus();
    if (GetSafeHwnd())
        SetRedraw(FALSE);
    ResetContent(true, false);
    m_pObjectList = &list;
    m_pTiObject = list.GetCount() > 0 ? static_cast<CTiObject*>(list.GetAt(0)) : nullptr;
    Cy_Object* first = m_pTiObject ? m_pTiObject->GetObject() : nullptr;
    auto finish = [this] {
        if (GetSafeHwnd())
            SetRedraw(TRUE);
        RedrawControl();
        m_bLoading = false;
    };
    if (!first) {
        finish();
        return 1;
    }
    m_bMultiSelect = list.GetCount() > 1 ? 1 : 0;
    if (m_bBindMode)
        ListupBinditem();
    m_pObject = first;
    const Cy_ObjectMapPtr* map = MapOf(first);
    if (!map) {
        finish();
        return 1;
    }
    m_bLoading = true;
    ++m_nBuilds;
    const TiPropRowMode mode = RowMode();
    // The rows every selected object has and shows alike, by name.
    std::map<std::string, const _MAP_OBJPROP_INFO*> common;
    for (int i = 0; i < CyObjMapCount(*map); ++i) {
        const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(*map, i);
        if (!row || !row->item.name || std::strcmp(row->item.name, "id") == 0 ||
            !TiPassesRowFilter(row, IsVisualObject(first), mode))
            continue;
        bool shared = true;
        for (int j = 1; shared && j < list.GetCount(); ++j) {
            auto* item = static_cast<CTiObject*>(list.GetAt(j));
            Cy_Object* other = item ? item->GetObject() : nullptr;
            const _MAP_OBJPROP_INFO* same = other ? CTiObject::FindPropInfo(other, row->item.name) : nullptr;
            shared = same && TiPassesRowFilter(same, IsVisualObject(other), mode) &&
                     (!m_bEventMode || isSamePrototype(row->info.helpText, same->info.helpText));
        }
        if (!shared)
            continue;
        common[row->item.name] = row;
        TiPropCategory& category = m_aCategories[TiCategoryOfGroup(row->info.category)];
        if (!category.m_pItem)
            category.m_pItem = kNeeded;
    }
    for (TiPropCategory& category : m_aCategories)
        if (category.m_pItem == kNeeded)
            category.m_pItem = GetTiGridView().AddCategory(category.m_strCaption);
    for (const auto& [name, row] : common) {
        CXTPPropertyGridItem* category = m_aCategories[TiCategoryOfGroup(row->info.category)].m_pItem;
        CTiPropGridItem* made = AddProperty(first, row, category, bSetValues, nullptr);
        if (made && (row->info.flags & TI_PROP_READONLY))
            made->SetReadOnly(TRUE);
    }
    if (m_bAutoExpand)
        for (int i = 0; i < TI_CATEGORY_COUNT; ++i)
            if (CXTPPropertyGridItem* category = m_aCategories[i].m_pItem; category && category != kNeeded &&
                                                                           i != TI_CATEGORY_ITEM_INFORMATION)
                category->Expand();
    SetLayoutProperties();
    if (!m_bEventMode)
        GetGridView().SetPropertySort(sort, TRUE);
    finish();
    return 1;
}

int CTiPropGrid::ShowTiObjectProperties(CTiObject* pTiObject, bool bSetValues)
{
    if (!pTiObject)
        return 0;
    Cy_Object* object = pTiObject->GetObject();
    const bool rebuild = m_bMultiSelect || IsObjectTypeDifferent(object, pTiObject) || !HasCategoryRows();
    const bool changed = pTiObject != m_pTiObject;
    if (rebuild || !object) {
        SaveSelectionStatus();
        ResetContent(true, false);
    }
    m_pTiObject = pTiObject;
    m_pObject = object;
    if (changed)
        ListupBinditem();
    int result = 1;
    if (!object) {
        result = ShowXmlProperties(pTiObject, bSetValues);
    } else if (rebuild) {
        if (Cy_Object* super = GetSuperObject(object); super && super != object && object->IsInstanceOf("CompositeInstanceCreator")) {
            result = ShowObjectProperties(super, bSetValues, false, true);
            if (result)
                result = ShowObjectProperties(object, bSetValues, false, true);
        } else {
            result = ShowObjectProperties(object, bSetValues, false, true);
        }
    } else {
        const CString normal = XSTR_TO_CSTR(Cy_CSSObject::GetPseudoString(1).GetString());
        if (m_strPseudo != normal) {
            // Every value for the normal state, then the style rows for the
            // pseudo state being edited.
            const CString pseudo = m_strPseudo;
            m_strPseudo = normal;
            ResetValues(false, !changed);
            m_strPseudo = pseudo;
            result = ResetValues(true, true);
        } else {
            result = ResetValues(false, !changed);
        }
    }
    if (changed && (rebuild || !object) && pTiObject->GetItemType() != kNoOwnRowsItem)
        result = ShowObjectProperties(pTiObject, bSetValues, false, true) ? 1 : 0;
    if (pTiObject->GetItemType() == kApplicationItem) {
        AddVerb(u"Add Application Property", kVerbAddApplicationProperty);
        CWnd* owner = GetOwner() ? GetOwner() : GetParent();
        if (owner)
            owner->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_APPITEM_SHOWN, reinterpret_cast<LPARAM>(pTiObject));
    }
    if (!m_bBindMode && !m_bEventMode)
        SetLayoutProperties();
    if (rebuild || !object)
        AutoFitColumnSize();
    return result;
}

int CTiPropGrid::ShowXmlProperties(CTiObject* pTiObject, bool)
{
    if (!m_pPlatformGlobal || !pTiObject || !pTiObject->GetNode())
        return 0;
    const char* className = XmlClassName(pTiObject->GetItemType(), Cy_XmlNode(pTiObject->GetNode()).GetName());
    if (className && *className)
        GetClassObjectBase(className, "", m_pPlatformGlobal, 1);
    return 1;
}

CTiPropGridItem* CTiPropGrid::AddUserProperty(const CString& strName, const CString* pValue,
                                              const CString* pDescription, int nEditType, const void* pExtra)
{
    Cy_Object* object = m_pTiObject ? m_pTiObject->GetObject() : nullptr;
    const int type = m_pTiObject ? m_pTiObject->GetItemType() : 0;
    if (!object || !m_pTiObject->GetNode() || (type != 13 && type != 38 && type != 40))
        return nullptr;
    const std::string name = strName.ToUtf8();
    if (CTiObject::FindPropInfo(object, name.c_str()))
        return nullptr;
    const CString value = pValue ? *pValue : CString();
    if (object->AddVariable(Cy_XString(name.c_str()), Cy_Variant(Cy_XString(value.ToUtf8().c_str()))) < 0)
        return nullptr;
    const CString support = GetObjectTypeTooltip(kFullSupport, CString(), CString());
    const bool made = !m_aCategories[TI_CATEGORY_USER_PROPERTIES].m_pItem ||
                      m_aCategories[TI_CATEGORY_USER_PROPERTIES].m_pItem == kNeeded;
    CXTPPropertyGridItem* user = GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, true);
    if (!user)
        return nullptr;
    if (made)
        user->SetDescription(support);
    CTiPropGridItem* row = AddChildItem(user, nEditType, strName, pDescription ? *pDescription : CString(), value, pExtra);
    if (!row)
        return nullptr;
    if (pValue)
        row->SetValue(*pValue);
    if (m_bAnyMode)
        row->GetMetrics(FALSE, TRUE)->m_nImage = GetShowModeType(kFullSupport);
    row->SetTooltip(GetObjectTypeTooltip(kFullSupport, u"User Property", CString()));
    if (!m_bEventMode && GetPropertySort() == xtpGridSortAlphabetical)
        GetGridView().SetPropertySort(xtpGridSortAlphabetical, TRUE);
    return row;
}

void CTiPropGrid::OnPropPopupAddUserProp()
{
    CString name;
    if (!TiGridDialogs().addUserProp || TiGridDialogs().addUserProp(this, this, name) != IDOK)
        return;
    CTiPropGridItem* row = AddUserProperty(name, nullptr, nullptr, CY_VTMSTR, nullptr);
    if (!row)
        return;
    row->Select();
    if (CXTPPropertyGridItem* user = GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, false))
        user->Expand();
    if (GetInplaceEdit().GetSafeHwnd())
        GetInplaceEdit().SetFocus();
    CWnd* owner = GetOwner() ? GetOwner() : GetParent();
    if (owner)
        owner->SendMessage(XTPWM_PROPERTYGRID_NOTIFY, XTP_PGN_USERPROP_ADDED, reinterpret_cast<LPARAM>(&name));
}
