// The grid's style members: composing a component's style text from its
// rows and the engine, the split and block search of that text over the
// engine's strings, the element of a component's initial values, emptying a
// row tree for the initial-value view, telling style rows apart, and the
// choice, colour, font, unit and font-face rows the style properties use.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include "lumbase/object/Cy_EnumTables.h"
#include "lumbase/object/Cy_ObjectMap.h"
#include "lumbase/text/Cy_CompareStr.h"
#include "lumbase/text/Cy_TextEscape.h"
#include "lumbase/text/Cy_XString.h"
#include "lumbase/value/Cy_Variant.h"
#include "lumbase/xml/Cy_XmlNode.h"
#include "lumcore/PlatformLib/Component/Cy_VisualObject.h"
#include "lumcore/PlatformLib/Style/Cy_CSSObject.h"
#include "lumcore/PlatformLib/Style/Cy_StyleObject.h"
#include "lumdesignmodel/project/CTiFDLItem.h"
#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignmodel/project/TiProjectFormats.h"
#include "lumdesignmodel/util/TiNames.h"
#include "lumdesignmodel/util/TiObjectMaps.h"
#include "lumuikit/commandbars/CXTPControlFontComboBoxList.h"
#include "lumwidgets/Tab/Cy_Tabpage.h"

#include <algorithm>
#include <cstring>
#include <vector>

namespace {

CString StyleToCString(const Cy_XString& text) { return XSTR_TO_CSTR(text.GetString()); }
Cy_XString StyleToXString(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

// The slider row of a colour's alpha and the edit type of its value.
constexpr int kAlphaEditType = 9;
constexpr int kNormalPseudo = 1;
constexpr char kInitValue[] = "InitValue";

// Tests the same two prefixes as the row builder does, without regard to case. A text under five
// units is compared as it is and fails.
bool IsExpressionText(const CString& text)
{
    return text.Left(5).CompareNoCase(u"expr:") == 0 || text.Left(5).CompareNoCase(u"EXPR(") == 0;
}

// The counterpart of the decoding in GetPropValueForDisplay: an expression shown decoded in its
// row is encoded again before it enters the style text. Other texts pass through unchanged.
CString EncodedIfExpression(const CString& text)
{
    if (!IsExpressionText(text))
        return text;
    return XSTR_TO_CSTR(CyEncodeXml(Cy_XString(text.ToUtf8().c_str())).GetString());
}

// An engine value as the style text writes it (an object through its text).
CString StyleValueText(Cy_Object* owner, const char* name, const Cy_Variant& value)
{
    const Cy_Variant& read = value.Deref();
    // No value gives an empty text, which the caller takes as no declaration.
    if (read.IsEmptyOrNull())
        return CString();
    Cy_XString text;
    if (read.GetTag() == CY_VT_OBJECT) {
        if (read.ToObject())
            GetObjectValueStr(read.ToObject(), text, owner, name);
    } else {
        text = read.ToString();
    }
    return TiStyleValueText(XSTR_TO_CSTR(text.GetString()));
}

// The pseudo codes of a class in the order its style text holds them: the
// normal state first (the table may list it anywhere), then the others in
// table order; a code of 0 reads as the normal state.
std::vector<int> StyleTextStates(const Cy_VisualObject* visual)
{
    std::vector<int> states;
    const _MAP_OBJPSEUDO_INFO* table = visual->GetObjPseudoMap();
    const int count = table ? visual->GetObjPseudoMapCount() : 0;
    bool normal = false;
    for (int i = 0; i < count; ++i) {
        // A table with the codes 3, 0, 5, 3 gives the states 1, 3, 5: the 0 becomes 1 and moves to
        // the front, and the second 3 is dropped so that its block is not written twice. Without a
        // 0 or 1 in the table, the normal state is left out.
        const int code = table[i].pseudoValue ? table[i].pseudoValue : kNormalPseudo;
        if (code == kNormalPseudo)
            normal = true;
        else if (std::find(states.begin(), states.end(), code) == states.end())
            states.push_back(code);
    }
    if (normal)
        states.insert(states.begin(), kNormalPseudo);
    return states;
}

// The first element from first on (its following siblings) whose tag
// equals the tag without regard to case and whose id equals the id.
_xmlNode* FindSameElement(_xmlNode* first, const char* tag, const char* id)
{
    for (_xmlNode* at = first; at; at = Cy_XmlNode(at).GetNext()) {
        Cy_XmlNode element(at);
        const char* atId = element.GetAttrStr("id");
        // A missing id counts as an empty one on both sides, so two elements without ids match on
        // their tag alone.
        if (CompareStrNoCase(element.GetName(), tag) == 0 && std::strcmp(atId ? atId : "", id ? id : "") == 0)
            return at;
    }
    return nullptr;
}

// The element of a component like the one given, among the children of an
// initial-value element.
_xmlNode* FindInitElement(_xmlNode* base, _xmlNode* like)
{
    if (!base || !like)
        return nullptr;
    Cy_XmlNode model(like);
    return FindSameElement(Cy_XmlNode(base).GetFirstChild(), model.GetName(), model.GetAttrStr("id"));
}

}  // namespace

// Composes the whole style text of a component, one block for each pseudo state. The state being
// edited comes from the grid's rows and the others from the engine, so edits not yet stored are
// included. It returns 0 if the object is not a visual one or has no pseudo states, otherwise 1.
int CTiPropGrid::GetStylePropValue(Cy_Object* pObject, int nPseudo, bool bFlag, Cy_Variant& value)
{
    if (!m_pObject || !pObject)
        return 0;
    _xmlNode* itemElement = nullptr;
    if (!pObject->IsInstanceOf(Cy_VisualObject::_TypeCode())) {
        if (!pObject->IsInstanceOf(CTiObject::_TypeCode()))
            return 0;
        auto* item = static_cast<CTiObject*>(pObject);
        // The element is kept only when a project item was passed. With a component passed
        // directly, no attributes are touched.
        itemElement = item->GetNode();
        pObject = item->GetObject();
        if (!pObject || !pObject->IsInstanceOf(Cy_VisualObject::_TypeCode()))
            return 0;
    }
    auto* visual = static_cast<Cy_VisualObject*>(pObject);
    if (!visual->GetObjPseudoMap() || visual->GetObjPseudoMapCount() <= 0)
        return 0;
    const Cy_ObjectMapPtr& map = visual->GetObjPropertyMap();
    const int rows = CyObjMapCount(map);
    // A class without properties counts as done, and the value is left as the caller gave it.
    if (rows == 0)
        return 1;
    CString style;
    for (int code : StyleTextStates(visual)) {
        const Cy_XString& pseudoName = Cy_CSSObject::GetPseudoString(code);
        CString declarations;
        for (int i = 0; i < rows; ++i) {
            const _MAP_OBJPROP_INFO* row = CyObjMapPropAt(map, i);
            if (!isVisibleProp(&row, bFlag) || !isVisibleStyleProp(&row, true))
                continue;
            const CString name = XSTR_TO_CSTR(row->item.name);
            CString text;
            if (code == nPseudo) {
                // The state being edited: what its rows say, not the engine.
                if (CTiPropGridItem* shown = FindItem(name, 0))
                    text = EncodedIfExpression(shown->GetValue());
            } else {
                Cy_Variant read;
                // A failed or empty read skips the rest of the step, so the attribute is not
                // removed on account of this state.
                if (GetObjProperty(visual, row->item.name, read, pseudoName.GetString()) < 0 ||
                    read.IsEmptyOrNull())
                    continue;
                text = EncodedIfExpression(StyleValueText(visual, row->item.name, read));
            }
            // The property now travels in the style text, so its separate attribute is taken off
            // the project element. In the edited state this happens even if the row is empty;
            // calling this method on a project item therefore changes the project.
            if (itemElement)
                Cy_XmlNode(itemElement).RemoveAttribute(row->item.name);
            if (!text.IsEmpty())
                declarations += TiStyleDeclaration(name, text);
        }
        TiAppendStyleBlock(style, code == kNormalPseudo, XSTR_TO_CSTR(pseudoName.GetString()), declarations);
    }
    // No declarations in any state gives an empty variant rather than an empty string.
    if (style.IsEmpty())
        value = Cy_Variant();
    else
        value = Cy_XString(style.ToUtf8().c_str());
    return 1;
}

// Both parts are worked out in local texts before either result is written, so the caller may pass
// the same string as input and output.
void CTiPropGrid::DivideStyleProp(const Cy_XString& style, Cy_XString& normal, Cy_XString& pseudo)
{
    CString normalText, pseudoText;
    TiDivideStyleText(StyleToCString(style), normalText, pseudoText);
    normal = StyleToXString(normalText);
    pseudo = StyleToXString(pseudoText);
}

// If the state has no block, the result is 0 and the declarations keep what they held.
int CTiPropGrid::FindPseudoStyle(const Cy_XString& pseudoPart, Cy_XString& declarations, const Cy_XString& pseudoName)
{
    CString found;
    if (!TiFindPseudoBlock(StyleToCString(pseudoPart), found, StyleToCString(pseudoName)))
        return 0;
    declarations = StyleToXString(found);
    return 1;
}

void CTiPropGrid::ResetInitItem(CTiPropGridItem* pItem)
{
    if (!pItem)
        return;
    // Depth first without recursion: rows nest as deep as the values do.
    std::vector<CTiPropGridItem*> pending{pItem};
    while (!pending.empty()) {
        CTiPropGridItem* row = pending.back();
        pending.pop_back();
        // The value and the default are both cleared; with a default left over, the row would
        // still have something to fall back on.
        row->SetValue(CString());
        row->SetDefaultValue(CString());
        // The children are pushed from last to first because the list is taken from its end. With
        // children A and B, A and the rows under it are cleared before B.
        for (int i = row->GetChilds()->GetCount() - 1; i >= 0; --i)
            if (CTiPropGridItem* child = row->GetChildAt(i))
                pending.push_back(child);
    }
}

// Finds the element that holds a component's initial values. It sits in the "InitValue" element of
// the parent's node, under the component's own tag and id. The result is null if any step of the
// way is missing.
_xmlNode* CTiPropGrid::FindInitNode(CTiObject* pTiObject)
{
    Cy_Object* object = pTiObject ? pTiObject->GetObject() : nullptr;
    if (!object)
        return nullptr;
    Cy_Object* parent = object->GetParentObject();
    // An object without a parent has no element above it to look in, so its own "InitValue" child
    // is the answer.
    if (!parent)
        return TiFindChild(pTiObject->GetNode(), kInitValue);
    CTiFDLItem* form = FormItem();
    CTiObject* parentItem = form ? form->FindObjectItem(parent) : nullptr;
    if (!parentItem)
        return nullptr;
    _xmlNode* base = TiFindChild(parentItem->GetNode(), kInitValue);
    if (object->IsDerivedFrom(Cy_Tabpage::_TypeCode())) {
        // A page's initial values sit in its Tab's element, kept with the
        // Tab's container.
        Cy_Object* tabParent = parent->GetParentObject();
        CTiObject* containerItem = tabParent ? form->FindObjectItem(tabParent) : nullptr;
        // The path for a page runs from the container's "InitValue" to the Tab's element, then to
        // its list of pages. The base found above is replaced even when a step fails, so a page
        // cannot pick up an element from the wrong place.
        base = containerItem ? TiFindChild(containerItem->GetNode(), kInitValue) : nullptr;
        _xmlNode* tab = FindInitElement(base, parentItem->GetNode());
        base = tab ? TiFindChild(tab, TiFdl::kTabpages) : nullptr;
    }
    return FindInitElement(base, pTiObject->GetNode());
}

// Hands the object's current style text to the caller and then gives the object its initial style.
// The caller can put the old text back later. If the current style cannot be read as a style
// object, the argument keeps its content.
void CTiPropGrid::ReplaceInitStyle(Cy_XString& style)
{
    if (!m_pObject || !m_pTiObject)
        return;
    Cy_Variant current;
    if (m_pObject->GetProperty(Cy_XString("style"), current) >= 0) {
        const Cy_Variant& read = current.Deref();
        Cy_Object* holder = read.GetTag() == CY_VT_OBJECT ? read.ToObject() : nullptr;
        if (holder && holder->IsInstanceOf(Cy_StyleObject::_TypeCode()))
            static_cast<Cy_StyleObject*>(holder)->GetStyleProperty(style);
    }
    // Without an initial-value element or a style in it this stays empty, and the object's style
    // is set to an empty text.
    Cy_XString initial;
    if (_xmlNode* element = FindInitNode(m_pTiObject)) {
        const char* text = Cy_XmlNode(element).GetAttrStr("style");
        initial = text ? text : "";
    }
    m_pObject->SetProperty(Cy_XString("style"), Cy_Variant(initial));
}

// Judges a row by its outermost ancestor below the category, since the rows inside a value need
// not carry the style bit themselves. An "alpha" row under a colour under a style property counts
// as a style row.
int CTiPropGrid::IsStyleItem(CTiPropGridItem* pItem)
{
    if (!m_pObject || !pItem)
        return 0;
    CTiPropGridItem* top = pItem;
    while (CXTPPropertyGridItem* parent = top->CXTPPropertyGridItem::GetParentItem()) {
        if (parent->IsCategory())
            break;
        // A parent of another row class ends the climb, and the last row reached is the one
        // judged.
        auto* row = LUM_DYNAMIC_DOWNCAST(CTiPropGridItem, parent);
        if (!row)
            break;
        top = row;
    }
    return (top->GetPropType() & TI_ROW_STYLE) ? 1 : 0;
}

CXTPPropertyGridItemConstraint* CTiPropGrid::AddConstraint(CTiPropGridItem* pItem, const CString& strText,
                                                           unsigned long nValue)
{
    if (!pItem)
        return nullptr;
    CXTPPropertyGridItemConstraint* entry = pItem->GetConstraints()->AddConstraint(strText);
    // The entry is added first and its number set afterwards, so a null entry has to be ruled out.
    if (entry)
        entry->m_dwData = nValue;
    return entry;
}

CXTPPropertyGridItemConstraint* CTiPropGrid::AddConstraintColorCombo(CTiPropGridItem* pItem, unsigned long clrColor,
                                                                     const CString& strText, unsigned long)
{
    return pItem ? pItem->GetConstraints()->AddConstraint(strText, clrColor) : nullptr;
}

// Adds a colour row with an alpha slider under it. Both take the parent's kind bits, so they are
// treated as style or read-only in the same way as the parent. Either both rows are in place or
// the result is null.
CTiPropGridItemColor* CTiPropGrid::AddChildItemColorCombo(CTiPropGridItem* pParent, const CString& strCaption,
                                                          const CString& strDescription)
{
    if (!pParent)
        return nullptr;
    auto* colour = new CTiPropGridItemColor(strCaption);
    if (!pParent->AddChildItem(colour)) {
        delete colour;
        return nullptr;
    }
    colour->SetItemData(0);
    colour->AddHtmlColorTable();
    colour->SetDescription(strDescription);
    colour->SetPropType(pParent->GetPropType());
    auto* alpha = new CTiPropGridItemSlider(CString(u"alpha"), 0, 255);
    if (!colour->AddChildItem(alpha)) {
        delete alpha;
        // The colour row is already in the tree at this point, so it is removed through the grid,
        // unlike the slider, which no one owns yet.
        colour->Remove();
        return nullptr;
    }
    alpha->SetDefaultValue(u"255");
    alpha->SetEditType(kAlphaEditType);
    alpha->SetPropType(pParent->GetPropType());
    return colour;
}

CTiPropGridItemFont* CTiPropGrid::AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                                   const CString& strDescription, const CString& strFaceName,
                                                   long nHeight)
{
    LOGFONTW font{};
    // The name is cut to LF_FACESIZE - 1, that is 31 units, so that the last unit of the zeroed
    // array stays as the terminator.
    const std::u16string face = strFaceName.Left(LF_FACESIZE - 1).str();
    std::copy(face.begin(), face.end(), font.lfFaceName);
    font.lfHeight = nHeight;
    return AddChildItemFont(pParent, strCaption, strDescription, font);
}

CTiPropGridItemFont* CTiPropGrid::AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                                   const CString& strDescription, const LOGFONTW& font)
{
    if (!pParent)
        return nullptr;
    auto* row = new CTiPropGridItemFont(strCaption, font);
    if (!pParent->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetDescription(strDescription);
    return row;
}

CTiPropGridItemFont* CTiPropGrid::AddChildItemFont(CTiPropGridItem* pParent, const CString& strCaption,
                                                   const CString& strDescription, const LOGFONTW& font,
                                                   const LOGFONTW& defaultFont)
{
    if (!pParent)
        return nullptr;
    auto* row = new CTiPropGridItemFont(strCaption, font, defaultFont);
    if (!pParent->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetDescription(strDescription);
    return row;
}

namespace {

// The units of a unit table in order, "undefined" counting as no unit;
// false for no unit table.
bool TableUnits(const void* table, std::vector<CTiPropGridItemEnumUnit::_TiEnumUnitItem>& units)
{
    // True means that it is a unit table, even one without entries, so the caller must also test
    // that the list is not empty before taking the first unit.
    if (TiValueTableKindOf(table) != TiValueTableKind::Unit)
        return false;
    const Cy_NamedFloatRefItemHashArrayObject* items = static_cast<const Cy_UnitInfo*>(table)->GetItems();
    for (int i = 0; items && i < items->GetCount(); ++i) {
        const Cy_NamedFloatRefItem& item = items->GetAt(i);
        const char* symbol = item.name.GetString() ? item.name.GetString() : "";
        // The limits are kept for a nameless unit as well, since it may be the first entry and so
        // supply the row's range.
        units.push_back({CompareStrNoCase(symbol, "undefined") == 0 ? CString() : XSTR_TO_CSTR(symbol),
                         static_cast<float>(item.values[Cy_UnitInfo::MinLimit]),
                         static_cast<float>(item.values[Cy_UnitInfo::MaxLimit])});
    }
    return true;
}

// Whether a row under the parent is one part of a component's position,
// whose unit the user chooses (forms and the application's items have no
// such position).
bool IsPositionPart(const CXTPPropertyGridItem* parent, const CTiObject* shown)
{
    if (!shown || parent->GetCaption().CompareNoCase(u"position") != 0)
        return false;
    // The item types of the application's own items.
    constexpr int kFirstApplicationItem = 22, kLastApplicationItem = 29;
    const int type = shown->GetItemType();
    // Both ends of the range are included: types 22 and 29 are ruled out, 21 and 30 are not,
    // unless one of them is the form type.
    return type != QD_ITEM_FDL && (type < kFirstApplicationItem || type > kLastApplicationItem);
}

} // namespace

// Makes the row for a value with a unit. A single part of a component's position gets a row with a
// choice of units; other values get a plain row fixed to the table's first unit. The row belongs
// to the parent once it is accepted, and null means that it was refused.
CTiPropGridItem* CTiPropGrid::AddUnitRow(CXTPPropertyGridItem* pParent, int nEditType, const CString& strCaption,
                                         const void* pUnitTable, bool bSeveral)
{
    if (!pParent)
        return nullptr;
    std::vector<CTiPropGridItemEnumUnit::_TiEnumUnitItem> units;
    const bool hasTable = TableUnits(pUnitTable, units);
    const CString firstUnit = units.empty() ? CString() : units.front().name;
    if (!bSeveral && IsPositionPart(pParent, m_pTiObject)) {
        auto* row = new CTiPropGridItemEnumUnit(strCaption, nEditType);
        if (!pParent->AddChildItem(row)) {
            delete row;
            return nullptr;
        }
        // Units without a name cannot be chosen and are skipped. The row starts on the unit for
        // which AppendUnit returns 0.
        for (const auto& unit : units)
            if (!unit.name.IsEmpty() && row->AppendUnit(unit.name, unit.fMin, unit.fMax) == 0)
                row->SetUnit(unit.name);
        Cy_Variant position;
        if (m_pTiObject->GetProperty("position2", position, "") >= 0 && position.Deref().GetTag() == CY_VT_OBJECT)
            row->SetItemData(reinterpret_cast<DWORD_PTR>(position.Deref().ToObject()));
        return row;
    }
    // One value or several: the table's first unit and its range.
    const auto plain = [&](auto* row) -> CTiPropGridItem* {
        if (!pParent->AddChildItem(row)) {
            delete row;
            return nullptr;
        }
        // Without a usable table the row keeps the unit and range it was constructed with.
        if (hasTable && !units.empty()) {
            row->SetUnit(firstUnit);
            row->SetRange(units.front().fMin, units.front().fMax);
        }
        return row;
    };
    if (bSeveral)
        return plain(new CTiPropGridItemUnits(strCaption, nEditType));
    return plain(new CTiPropGridItemUnit(strCaption, nEditType));
}

// Despite the plain name, the result may be the row with a choice of units, if the parent is a
// component's position.
CTiPropGridItem* CTiPropGrid::AddChildItemUnit(CTiPropGridItem* pParent, int nEditType, const CString& strCaption,
                                               void* pUnitTable)
{
    return AddUnitRow(pParent, nEditType, strCaption, pUnitTable, false);
}

CTiPropGridItem* CTiPropGrid::AddChildItemUnits(CTiPropGridItem* pParent, int nEditType, const CString& strCaption,
                                                void* pUnitTable)
{
    return AddUnitRow(pParent, nEditType, strCaption, pUnitTable, true);
}

// Fills the row's choices with the installed font families and returns how many there are, or -1
// if there is no row or no object on show.
int CTiPropGrid::SetFontFace(CTiPropGridItem* pItem)
{
    if (!pItem || !m_pObject)
        return -1;
    CXTPControlFontComboBoxList::CFontDescHolder* faces = CXTPControlFontComboBoxList::CFontDescHolder::GetInstance();
    faces->EnumFontFamilies();
    CXTPPropertyGridItemConstraints* list = pItem->GetConstraints();
    // The old choices go first, so that a second call does not list each face twice.
    if (list->GetCount() > 0)
        list->RemoveAll();
    // The number stored with a face is its index in the shared font list, so it holds only as long
    // as that list keeps its order.
    for (int i = 0; i < faces->m_arrayFonts.GetSize(); ++i)
        list->AddConstraint(faces->m_arrayFonts[i]->m_strFaceName, static_cast<DWORD_PTR>(i));
    return list->GetCount();
}
