// The grid's style members: the split and block search of a component's
// style text over the engine's strings, emptying a row tree for the
// initial-value view, telling style rows apart, and the choice and colour
// rows the style properties use.
#include "lumdesignkit/propgrid/CTiPropGrid.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropStyleText.h"

#include "lumbase/text/Cy_XString.h"
#include "lumdesignkit/util/TiNames.h"

namespace {

CString StyleToCString(const Cy_XString& text) { return XSTR_TO_CSTR(text.GetString()); }
Cy_XString StyleToXString(const CString& text) { return Cy_XString(text.ToUtf8().c_str()); }

// The slider row of a colour's alpha and the edit type of its value.
constexpr int kAlphaEditType = 9;

}  // namespace

void CTiPropGrid::DivideStyleProp(const Cy_XString& style, Cy_XString& normal, Cy_XString& pseudo)
{
    CString normalText, pseudoText;
    TiDivideStyleText(StyleToCString(style), normalText, pseudoText);
    normal = StyleToXString(normalText);
    pseudo = StyleToXString(pseudoText);
}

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
        row->SetValue(CString());
        row->SetDefaultValue(CString());
        for (int i = row->GetChilds()->GetCount() - 1; i >= 0; --i)
            if (CTiPropGridItem* child = row->GetChildAt(i))
                pending.push_back(child);
    }
}

int CTiPropGrid::IsStyleItem(CTiPropGridItem* pItem)
{
    if (!m_pObject || !pItem)
        return 0;
    CTiPropGridItem* top = pItem;
    while (CXTPPropertyGridItem* parent = top->CXTPPropertyGridItem::GetParentItem()) {
        if (parent->IsCategory())
            break;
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
    if (entry)
        entry->m_dwData = nValue;
    return entry;
}

CXTPPropertyGridItemConstraint* CTiPropGrid::AddConstraintColorCombo(CTiPropGridItem* pItem, unsigned long clrColor,
                                                                     const CString& strText, unsigned long)
{
    return pItem ? pItem->GetConstraints()->AddConstraint(strText, clrColor) : nullptr;
}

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
    colour->SetDescription(strDescription);
    colour->SetPropType(pParent->GetPropType());
    auto* alpha = new CTiPropGridItemSlider(CString(u"alpha"), 255);
    if (!colour->AddChildItem(alpha)) {
        delete alpha;
        colour->Remove();
        return nullptr;
    }
    alpha->SetDefaultValue(u"255");
    alpha->SetEditType(kAlphaEditType);
    alpha->SetPropType(pParent->GetPropType());
    return colour;
}
