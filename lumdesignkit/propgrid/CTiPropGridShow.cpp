// Showing an engine object's properties: the build of the rows from the
// object's property map (the row filter, the categories in index order,
// the identity row, the project item's other attributes as user
// properties), the choice between a rebuild and a refresh, and the row of
// one property with its value.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"

#include "lumbase/object/Cy_ClassObjectBase.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_Boolean.h"
#include "lumcore/PlatformLib/Style/Cy_Font.h"
#include "lumcore/PlatformLib/Style/Cy_PropertyValue_Interface.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include <strings.h>

#include <cstring>

namespace {

// Items of these two types get no identity row; WantsIdentityRow tests for them.
constexpr int kItemTypeNoIdentityA = 34;
constexpr int kItemTypeNoIdentityB = 90;
constexpr uint32_t kFlagReadOnly = 0x40;
// GetPropValueForDisplay compares a row's whole flag word with this value, so a row that carries a
// further bit does not match.
constexpr uint32_t kFlagBinding = 0x2000;
constexpr int kGroupBinding = 4;
// Two different objects of one of these classes count as different in IsObjectTypeDifferent, so
// going from one to the other rebuilds the rows where another class would get a refresh.
const char* const kHostClasses[] = {"ActiveX", "AppletComp", "Applet", "Plugin"};

// The class object's name comes first and the type name stands in when there is none. With
// neither, the result is an empty string. The object itself must not be null.
CString ClassNameOf(Cy_Object* object)
{
    Cy_ClassObjectBase* classObject = object->GetClassObjectBase();
    const char* name = classObject && classObject->GetName() ? classObject->GetName() : object->GetTypeName();
    return XSTR_TO_CSTR(name ? name : "");
}

// A null item and an item without a node both give an empty name, so IsObjectTypeDifferent takes
// two such items as the same kind.
CString NodeNameOf(CTiObject* item)
{
    return item && item->GetNode() ? XSTR_TO_CSTR(Cy_XmlNode(item->GetNode()).GetName()) : CString();
}

bool IsVisual(Cy_Object* object) { return object && object->IsInstanceOf(Cy_VisualObject::_TypeCode()); }

// "expr:" or "EXPR(" at the start, in any case.
bool StartsWithExpression(const CString& text)
{
    const std::u16string& units = text.str();
    // Both prefixes are five units long, so a shorter text cannot match and is turned away before
    // the cut. "expr:" alone matches, "exp" does not.
    if (units.size() < 5)
        return false;
    const CString head(std::u16string_view(units).substr(0, 5));
    return head.CompareNoCase(u"expr:") == 0 || head.CompareNoCase(u"expr(") == 0;
}

} // namespace

// Gives the default in the form a boolean row shows it. A boolean default of "1" becomes "true",
// any other single character such as "0" becomes "false", and a longer text such as "True" is just
// put in lower case. An empty default stays empty, and other edit types keep their text as the map
// has it.
CString TiDefaultText(const _MAP_OBJPROP_INFO* pRow)
{
    CString text = XSTR_TO_CSTR(pRow->info.defaultText ? pRow->info.defaultText : "");
    if (TiEditTypeOf(pRow) == CY_VTBOOL) {
        text.MakeLower();
        if (text.GetLength() == 1)
            text = text == u"1" ? CString(u"true") : CString(u"false");
    }
    return text;
}

// Translates the property's map flags into the row's own kind bits. A style property with the 0x40
// flag shown in bind mode gets all three bits, and a property with neither flag outside bind mode
// gets 0, which the parts loop of AddProperty reads as "no kind of its own".
uint32_t TiRowKinds(const _MAP_OBJPROP_INFO* pRow, bool bBindMode)
{
    uint32_t kinds = 0;
    if (pRow->info.flags & TI_PROP_STYLE)
        kinds |= TI_ROW_STYLE;
    if (pRow->info.flags & kFlagReadOnly)
        kinds |= TI_ROW_READONLY;
    if (bBindMode)
        kinds |= TI_ROW_BIND;
    return kinds;
}

// Decides whether the rows on show can serve the given object; 1 means they cannot and a rebuild
// is due. An object against no object differs at once. After that the class names are compared, or
// the node names where there is no object on a side, so two buttons of the same class share their
// rows and receive new values.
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

// Picks one of three ways to show the object: the project item path, a full rebuild, or a refresh
// of the values in the rows that are already there. A null object changes no rows, but the scroll
// position is still restored if asked for. The result is the one of the path taken, 0 if none ran.
int CTiPropGrid::ShowProperties(Cy_Object* pObject, bool bSetValues, bool /*bUnused*/, bool bRestoreScroll)
{
    int result = 0;
    if (pObject) {
        // The sort order is read before the rows change and set again after them, so the user's
        // choice outlives a rebuild.
        XTPPropertyGridSortOrder sort = GetPropertySort();
        if (GetSafeHwnd())
            SetRedraw(FALSE);
        // Stays false on the two building paths. When the refresh reports true, the sort and the
        // SetRedraw(TRUE) below are both skipped, so that path relies on the refresh to have
        // redrawing on again.
        bool repainted = false;
        if (pObject->IsInstanceOf(CTiObject::_TypeCode()))
            result = ShowTiObjectProperties(static_cast<CTiObject*>(pObject), bSetValues && !m_bBindMode);
        else if (m_bMultiSelect || IsObjectTypeDifferent(pObject, nullptr) || !HasCategoryRows())
            result = ShowObjectProperties(pObject, bSetValues, true, false);
        else
            repainted = RefreshShownValues(pObject, result);
        if (!repainted) {
            // In event mode the sort order is left as the build made it.
            if (!m_bEventMode)
                GetGridView().SetPropertySort(sort, TRUE);
            if (GetSafeHwnd())
                SetRedraw(TRUE);
            RedrawControl();
        }
    }
    if (bRestoreScroll && GetGridView().GetSafeHwnd()) {
        // The scroll position goes first and the selection second, both after the rows are in
        // place, because they refer to positions in the finished list.
        GetGridView().SendMessage(WM_VSCROLL, MAKEWPARAM(SB_THUMBPOSITION, m_nSavedScroll), 0);
        GetGridView().SendMessage(LB_SETCURSEL, static_cast<WPARAM>(m_nSavedSel), 0);
    }
    return result;
}

// The identity row belongs to a plain property view of the object on show that has a project item
// behind it. Bind, style and event mode, a project item passed as the object, the two item types
// above and a node named "Layout" rule it out. AddIdentityRow relies on this check for a non-null
// m_pTiObject.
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

// Sets the tooltip for the support code and, when m_bAnyMode is on, the matching image. The image
// goes to the row and its direct children but no deeper, so the children have to exist before this
// is called.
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
    // A row the category refuses has no owner yet and must be deleted here; once accepted, it
    // belongs to the category. The other builders in this code follow the same rule.
    if (!information->AddChildItem(row)) {
        delete row;
        return;
    }
    row->SetEditType(CY_VTID);
    row->SetDescription(u"ID Property");
    // The object's own name wins over the item's "id" attribute. If both are empty, the row is
    // reset instead of being given an empty value.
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

// Adds a text row for each attribute of the project node that no other row shows. It must run
// after the property rows are built, since it searches the miscellaneous category for captions
// already taken. The object has to be the item's own object.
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
        // The id gets no row here. It is handed to the object as its name, so this method changes
        // the object as well as the grid.
        if (std::strcmp(name, "id") == 0) {
            pObject->SetName(node.GetAttrStr(name));
            continue;
        }
        // An attribute that is a property of the object is shown by its row.
        if (CyObjMapFindProp(pObject->GetObjPropertyMap(), name))
            continue;
        const CString caption = XSTR_TO_CSTR(name);
        // The category slot may be null or hold the kNeeded mark, which is not a real row, so both
        // are ruled out before its children are searched.
        if (misc && misc != kNeeded && static_cast<CTiPropGridItems*>(misc->GetChilds())->FindItem(caption, FALSE))
            continue;
        // The category is asked for inside the loop, so an item whose attributes are all shown
        // elsewhere does not bring up an empty user category.
        CXTPPropertyGridItem* user = GetCategoryItem(TI_CATEGORY_USER_PROPERTIES, true);
        if (CTiPropGridItem* row = AddChildItem(user, CY_VTMSTR, caption, CString(), XSTR_TO_CSTR(node.GetAttrStr(name)), nullptr))
            row->SetEditType(CY_VTMSTR);
    }
}

// Keeps the UTF-8 form of the pseudo state so that a build does not convert it again for each
// property. The comparison notices a change such as the switch to "enabled" in
// ShowObjectProperties. The returned pointer holds until a later call converts anew, so callers
// should use it at once.
const char* CTiPropGrid::PseudoUtf8()
{
    if (m_pseudoUtf8.empty() || m_pseudoConverted != m_strPseudo) {
        m_pseudoConverted = m_strPseudo;
        m_pseudoUtf8 = m_strPseudo.ToUtf8();
    }
    return m_pseudoUtf8.c_str();
}

// Reads a property and gives both the raw value and the text a row shows. It returns 0 for a
// missing object, row or name and 1 otherwise. A failed read is not reported: it appears as an
// empty text, just like a property without a value.
int CTiPropGrid::GetPropValueForDisplay(Cy_Object* pObject, const _MAP_OBJPROP_INFO* pRow, Cy_Variant& value,
                                        CString& text, const Cy_XString* pOwnName)
{
    text.Empty();
    if (!pObject || !pRow || !pRow->item.name)
        return 0;
    const char* name = pRow->item.name;
    Cy_Variant read;
    // The object's own row of no style, read as GetObjProperty reads it
    // once it has found the row.
    if (pOwnName && pObject == m_pObject && !(pRow->info.flags & TI_PROP_STYLE) &&
        !pObject->IsInstanceOf(Cy_StyleObject::_TypeCode()))
        pObject->GetProperty(*pOwnName, read);
    else if (pObject == m_pObject)
        GetObjProperty(pObject, name, read, PseudoUtf8());
    else
        pObject->GetProperty(Cy_XString(name), read);
    value = read.Deref();
    const int kind = TiEditTypeOf(pRow);
    // Empty and null leave the text empty instead of printing a word for them. AddProperty depends
    // on that to fall back on the style value in effect or on the default.
    if (value.IsEmpty() || value.IsNull()) {
        // nothing to print
    } else if (value.GetTag() == CY_VT_OBJECT && kind != CY_VTOBJECTSTR) {
        Cy_Object* object = value.ToObject();
        Cy_XString printed;
        if (object && object->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode())) {
            if (GetObjectValueStr(object, printed, pObject, name))
                text = XSTR_TO_CSTR(printed.GetString());
        } else if (object) {
            const char* objectName = object->GetName() ? object->GetName() : "";
            // The range test relies on the order of the edit type constants: those from
            // CY_VTSHOWEFFECT to CY_VTINNERDATASET show the name of the object they refer to. A
            // constant put between the two would be shown by name as well.
            if ((kind >= CY_VTSHOWEFFECT && kind <= CY_VTINNERDATASET) || kind == CY_VTGESTURESET) {
                text = XSTR_TO_CSTR(objectName);
                // Reading a dataset property also notes the dataset in m_pCurDataset, so calling
                // this method has an effect beyond its results.
                if (kind == CY_VTDATASET)
                    m_pCurDataset = object;
            } else if (kind == CY_VTLDBCONNECTION) {
                if (object->GetTypeName() && std::strcmp(object->GetTypeName(), "LiteDBConnection") == 0)
                    text = XSTR_TO_CSTR(objectName);
            } else if (kind == CY_VTCOLLECTION || kind == CY_VTOBJECTSET) {
                // A collection row shows its count (the view text), never
                // its items printed as script objects.
            } else {
                text = XSTR_TO_CSTR(value.ToString().GetString());
            }
        }
    } else {
        text = XSTR_TO_CSTR(value.ToString().GetString());
    }
    // An expression other than the default is shown decoded; the prefix is
    // looked at first, as nearly every value has none.
    if (StartsWithExpression(text) &&
        text.CompareNoCase(XSTR_TO_CSTR(pRow->info.defaultText ? pRow->info.defaultText : "")) != 0)
        text = XSTR_TO_CSTR(CyDecodeXml(Cy_XString(text.ToUtf8().c_str())).GetString());
    // In the initial-value view a dataset binding loses its leading "@", so "@ds0" is shown as
    // "ds0". The flags must equal kFlagBinding exactly: 0x2000 qualifies, 0x2040 does not.
    if (m_bInitValueMode && pObject == m_pObject && !(pRow->info.flags & TI_PROP_STYLE) &&
        (kind == CY_VTDATASET || kind == CY_VTINNERDATASET) && pRow->info.flags == kFlagBinding &&
        pRow->info.category == kGroupBinding && text.Left(1) == u"@")
        text = text.Mid(1);
    return 1;
}

// Fills in a style property that has no value of its own. It leaves both texts alone if the
// property is not a style, if the value is not empty, or if the engine has nothing to give.
void CTiPropGrid::ApplyStyleValues(CTiPropGridItem* /*pRow*/, Cy_Object* pObject, const _MAP_OBJPROP_INFO* pMapRow,
                                   CString& value, CString& defaultText)
{
    if (!(pMapRow->info.flags & TI_PROP_STYLE) || !value.IsEmpty())
        return;
    // An empty own value shows the value in effect for the pseudo state,
    // as unchanged.
    Cy_Variant effective;
    if (GetObjStyleProperty(pObject, pMapRow->item.name, effective, PseudoUtf8()) < 0)
        return;
    const Cy_Variant& read = effective.Deref();
    CString text;
    // An object counts only if it is a property value with a printable text; other objects leave
    // the text empty, so the row keeps its empty value and its map default.
    if (read.GetTag() == CY_VT_OBJECT) {
        Cy_XString printed;
        if (read.ToObject() && read.ToObject()->IsInstanceOf(Cy_PropertyValue_Interface::_TypeCode()) &&
            GetObjectValueStr(read.ToObject(), printed, pObject, pMapRow->item.name))
            text = XSTR_TO_CSTR(printed.GetString());
    } else if (!read.IsEmpty() && !read.IsNull()) {
        text = XSTR_TO_CSTR(read.ToString().GetString());
    }
    // The word "null" in any case is taken as no value.
    if (!text.IsEmpty() && text.CompareNoCase(u"null") != 0) {
        value = text;
        defaultText = text;
    }
}

// Makes the row of one map entry, trying the row classes in turn: the one for the edit type, an
// event row, an object shown as text, an object with parts, and last a row chosen by the type of
// the value read. It returns null where the property gets no row, and callers must expect that.
CTiPropGridItem* CTiPropGrid::AddProperty(Cy_Object* pObject, const _MAP_OBJPROP_INFO* pRow,
                                          CXTPPropertyGridItem* pCategory, bool bSetValues, void* /*pList*/)
{
    if (!pObject || !pRow || !pCategory || !pRow->item.name)
        return nullptr;
    const char* name = pRow->item.name;
    const CString caption = XSTR_TO_CSTR(name);
    const CString description = XSTR_TO_CSTR(pRow->info.helpText ? pRow->info.helpText : "");
    const int kind = TiEditTypeOf(pRow);
    CString defaultText = TiDefaultText(pRow);
    // These two modes show no defaults. Emptying the text here also stops the later step that puts
    // the default in place of an empty value.
    if (m_bInitValueMode || m_bReducedMenu)
        defaultText.Empty();
    CString value;
    Cy_Variant read;
    // Without bSetValues nothing is read, so no value object is found below and the event, object
    // text and parts branches are not reached.
    if (bSetValues) {
        GetPropValueForDisplay(pObject, pRow, read, value);
        const char* type = pObject->GetTypeName();
        if (type && (std::strcmp(type, "ActiveX") == 0 || std::strcmp(type, "Plugin") == 0) && m_pTiObject &&
            m_pTiObject->GetNode()) {
            Cy_XmlNode node(m_pTiObject->GetNode());
            // For these two classes an attribute in the project node replaces the value read from
            // the engine. Names are compared without regard to case, and the loop runs to its end,
            // so the last match counts.
            for (int i = 0; i < node.GetAttrCount(); ++i)
                if (node.GetAttrID(i) && strcasecmp(node.GetAttrID(i), name) == 0)
                    value = XSTR_TO_CSTR(node.GetAttrStr(i));
        }
        // A style property without a value gets no row unless the super object is a visual one.
        // The test stands before ApplyStyleValues, which could otherwise fill the value in.
        if ((pRow->info.flags & TI_PROP_STYLE) && value.IsEmpty() && !IsVisual(GetSuperObject(pObject)))
            return nullptr;
        ApplyStyleValues(nullptr, pObject, pRow, value, defaultText);
    }
    CTiPropGridItem* row = AddChildItem(pCategory, kind, caption, description, value, pRow->info.valueTable);
    const Cy_Variant& given = read.Deref();
    Cy_Object* valueObject = given.GetTag() == CY_VT_OBJECT ? given.ToObject() : nullptr;
    if (row) {
        row->SetEditType(kind);
        row->SetPropType(TiRowKinds(pRow, m_bBindMode));
        row->SetDefaultValue(defaultText);
        if (valueObject) {
            // The row keeps a bare pointer to the value object and does not own it.
            row->SetItemData(reinterpret_cast<DWORD_PTR>(valueObject));
            if (!m_bBindMode && kind == CY_VTGESTURESET && valueObject->GetName())
                value = XSTR_TO_CSTR(valueObject->GetName());
        }
        if (value.IsEmpty() && !defaultText.IsEmpty())
            value = defaultText;
        row->SetValue(value);
        return row;
    }
    if (valueObject && ((pRow->info.flags & TI_PROP_STYLEVIEW) || kind == CY_NOTPROP)) {
        // An event: the name of the script function that handles it, kept
        // in the project item's attribute of the event's name.
        auto* event = new CTiPropGridItemEvent(caption);
        if (!pCategory->AddChildItem(event)) {
            delete event;
            return nullptr;
        }
        if (bSetValues && m_pTiObject) {
            // The initial-value view takes the text read from the object, the normal view the
            // item's attribute. A property called "onclick" thus looks up the attribute "onclick",
            // and an empty result resets the row.
            const CString handler =
                m_bInitValueMode ? value : XSTR_TO_CSTR(m_pTiObject->GetAttrStr(caption.ToUtf8().c_str()).GetString());
            if (handler.IsEmpty())
                event->ResetValue();
            else
                event->SetValue(handler);
        }
        SetFunctionList(event);
        return event;
    }
    if (valueObject && kind == CY_VTOBJECTSTR) {
        row = new CTiPropGridItem(caption);
        if (!pCategory->AddChildItem(row)) {
            delete row;
            return nullptr;
        }
        row->SetEditType(kind);
        if (bSetValues && m_pTiObject && !value.IsEmpty())
            row->SetValue(value);
        else
            row->ResetValue();
        return row;
    }
    // An object that no earlier branch took goes to the overload below, which adds a row for it
    // and rows for its parts.
    if (valueObject)
        return AddProperty(pObject, valueObject, pRow, pCategory, bSetValues);
    if (m_bBindMode || kind == CY_NOTPROP)
        return nullptr;
    // The edit type had no row of its own, so the value's type picks the class: a double gives a
    // CY_VTREAL row, and an empty or other value a text row. The row still records the property's
    // own edit type.
    int byVariant = CY_VTSTR;
    switch (given.GetTag()) {
    case CY_VT_BOOLEAN:
        byVariant = CY_VTBOOL;
        break;
    case CY_VT_INT32:
        byVariant = CY_VTINT;
        break;
    case CY_VT_DOUBLE:
        byVariant = CY_VTREAL;
        break;
    default:
        break;
    }
    row = AddChildItem(pCategory, byVariant, caption, description, value, nullptr);
    if (row) {
        row->SetEditType(kind);
        row->SetPropType(TiRowKinds(pRow, m_bBindMode));
        if (!defaultText.IsEmpty())
            row->SetDefaultValue(defaultText);
    }
    return row;
}

// Makes the row of a property whose value is an object, then one child row for each part in that
// object's map. The parts go through the other AddProperty, which may come back here, so the
// nesting follows the values.
CTiPropGridItem* CTiPropGrid::AddProperty(Cy_Object* pOwner, Cy_Object* pValue, const _MAP_OBJPROP_INFO* pRow,
                                          CXTPPropertyGridItem* pParent, bool bSetValues)
{
    if (!pOwner || !pValue || !pRow || !pParent)
        return nullptr;
    const CString caption = XSTR_TO_CSTR(pRow->item.name);
    const int kind = TiEditTypeOf(pRow);
    CTiPropGridItem* row = nullptr;
    // Bind mode needs one plain row to bind to, so no parts are added.
    if (m_bBindMode)
        return AddChildItemBind(pParent, caption);
    if (pValue->IsInstanceOf(Cy_Font::_TypeCode()))
        row = new CTiPropGridItemFont(caption, LOGFONTW{});
    else if (pValue->IsInstanceOf(Cy_Boolean::_TypeCode()))
        row = new CTiPropGridItemBool(caption);
    else if (kind == CY_VTANCHOR && pRow->info.valueTable)
        row = new CTiPropGridItemEnum(caption);
    else
        row = new CTiPropGridItem(caption);
    if (!pParent->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetEditType(kind);
    row->SetPropType(TiRowKinds(pRow, false));
    row->SetDescription(XSTR_TO_CSTR(pRow->info.helpText ? pRow->info.helpText : ""));
    CString defaultText = TiDefaultText(pRow);
    if (pRow->info.flags & TI_PROP_STYLE) {
        // This text is a throwaway. It starts empty so that ApplyStyleValues looks up the value in
        // effect, of which only the default is used here.
        CString effective;
        ApplyStyleValues(row, pOwner, pRow, effective, defaultText);
    }
    // This has to follow ApplyStyleValues, which may have put the style value in effect into the
    // default.
    if (m_bInitValueMode)
        defaultText.Empty();
    row->SetDefaultValue(defaultText);
    if (kind == CY_VTANCHOR) {
        std::vector<TiKeyword> keywords;
        TiReadKeywords(pRow->info.valueTable, keywords);
        for (const TiKeyword& keyword : keywords)
            if (keyword.flag != 1)
                row->GetConstraints()->AddConstraint(keyword.name, static_cast<DWORD_PTR>(keyword.value));
        row->SetConstraintEdit(FALSE);
    }
    // A style object's row gets neither a value nor parts.
    if (pValue->IsInstanceOf(Cy_StyleObject::_TypeCode()))
        return row;
    if (bSetValues) {
        Cy_XString printed;
        if (GetObjectValueStr(pValue, printed, pOwner, pRow->item.name) && printed.GetLength() > 0)
            row->SetValue(XSTR_TO_CSTR(printed.GetString()));
        else
            row->SetValue(defaultText);
    }
    // The parts are filtered by the grid's mode with its style and bind settings off, since those
    // settings concern the owner's properties and not the inside of a value.
    TiPropRowMode parts = RowMode();
    parts.styleMode = false;
    parts.bindMode = false;
    parts.filterStyleRows = false;
    const Cy_ObjectMapPtr& map = pValue->GetObjPropertyMap();
    for (int i = 0; i < CyObjMapCount(map); ++i) {
        const _MAP_OBJPROP_INFO* part = CyObjMapPropAt(map, i);
        if (!TiPassesRowFilter(part, false, parts))
            continue;
        CTiPropGridItem* child = AddProperty(pValue, part, row, bSetValues, nullptr);
        // A part with no kind bits takes those of its parent, so a part of a read-only style
        // property is itself marked read-only and style.
        if (child && child->GetPropType() == 0 && !child->IsStyleItem())
            child->SetPropType(row->GetPropType());
    }
    return row;
}

// Builds the rows in fixed steps: mark the categories needed, create them, add the property rows,
// then the identity and attribute rows, and last load the style values. It returns 1 even if there
// is nothing to show. Without bRebuild the old content stays and no plan is made.
int CTiPropGrid::ShowObjectProperties(Cy_Object* pObject, bool bSetValues, bool bRebuild, bool bReleaseLists)
{
    const CString keptPseudo = m_strPseudo;
    // The rows are read in the enabled state whatever state is on show. Each way out must put the
    // kept state back.
    m_strPseudo = u"enabled";
    const bool redrawOff = bRebuild && GetSafeHwnd();
    if (redrawOff)
        SetRedraw(FALSE);
    CTiObject* item = m_pTiObject;
    if (bRebuild) {
        ResetContent(bReleaseLists, false);
        // The item is set again because the reset does not keep it, and the rows below need it.
        m_pTiObject = item;
        m_pObject = pObject;
    }
    const Cy_ObjectMapPtr* map = pObject ? &pObject->GetObjPropertyMap() : nullptr;
    // An object whose own map is empty is shown through the map of its super object, while the
    // values are still read from the object itself.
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
    std::vector<TiFilledRow> filled;
    if (bRebuild)
        filled.reserve(static_cast<size_t>(count));
    // This pass only marks categories. Creating them here would put them in the order the
    // properties happen to come; the loop further down creates them in index order.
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
        // The filter must get the same arguments as in the first pass. A row let through here but
        // not there could meet a category that was not created.
        if (!TiPassesRowFilter(row, visual, mode))
            continue;
        CXTPPropertyGridItem* category = m_aCategories[TiCategoryOfGroup(row->info.category)].m_pItem;
        CTiPropGridItem* made = AddProperty(pObject, row, category, bSetValues, nullptr);
        if (!made)
            continue;
        if (bRebuild)
            filled.push_back({row, made});
        // The marker comes after AddProperty has built the parts, so that they receive the image
        // too.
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
    // The shown state must be back before the style rows are reset below, or they would show the
    // values of "enabled".
    m_strPseudo = keptPseudo;
    // What a refresh for another object of the class sets is known now.
    if (bRebuild)
        PlanRows(*map, map == &pObject->GetObjPropertyMap(), mode, visual, filled);
    // The style rows take the values of the pseudo state shown.
    if (m_aCategories[TI_CATEGORY_STYLE].m_pItem)
        ResetValues(true, false);
    m_pObjectList = nullptr;
    // The loading mark stays on through the style reset and is cleared once the values are in.
    m_bLoading = false;
    if (redrawOff) {
        SetRedraw(TRUE);
        RedrawControl();
    }
    return 1;
}
