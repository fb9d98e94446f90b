// Rows by edit type: AddChildItem picks the row class of a property's
// edit type (TiEditTypeRuleOf), gives it its buttons, list and keywords,
// and completes it with its value and description.
#include "lumdesignkit/propgrid/CTiPropGrid.h"

#include "lumdesignmodel/project/CTiObject.h"
#include "lumdesignkit/propgrid/CTiPropGridView.h"
#include "lumdesignmodel/propgrid/CyEditType.h"
#include "lumdesignkit/propgrid/rows/CTiPropGridRows.h"
#include "lumdesignkit/propgrid/values/TiPropFontText.h"
#include "lumdesignkit/propgrid/values/TiPropValueText.h"
#include "lumdesignkit/propgrid/values/TiPropValueTables.h"

#include "lumbase/value/Cy_ArrayObject.h"
#include "lumbase/value/Cy_Variant.h"

#include <cstdlib>
#include <cstring>

namespace {

constexpr int kSupportMarkerEmpty = 2;
constexpr int kSupportMarkerFull = 0;
constexpr uint32_t kKeywordEmptyMarker = 0x400;
constexpr int kDefaultFontHeight = -12;

// The logical font of a font property's text; false for the default font
// (no row is made for it).
bool FontFromText(const CString& text, LOGFONTW& font)
{
    if (text.IsEmpty() || text.Left(7).CompareNoCase(u"Default") == 0)
        return false;
    int antiAlias = 0;
    font = LOGFONTW{};
    if (!TiFontFromText(text, CTiPropGridItemFont::ScreenPixelsPerInch(), font, antiAlias))
        font.lfHeight = kDefaultFontHeight;
    return true;
}

CTiPropGridItem* MakeRow(TiRowClass rowClass, const CString& caption)
{
    switch (rowClass) {
    case TiRowClass::Plain:
        return new CTiPropGridItem(caption);
    case TiRowClass::Number:
        return new CTiPropGridItemNumber(caption, 0);
    case TiRowClass::Double:
        return new CTiPropGridItemDouble(caption, 0);
    case TiRowClass::Bool:
        return new CTiPropGridItemBool(caption);
    case TiRowClass::Image:
        return new CTiPropGridItemImage(caption);
    case TiRowClass::Color:
        return new CTiPropGridItemColor(caption);
    case TiRowClass::Folder:
        return new CTiPropGridItemFolder(caption);
    case TiRowClass::FileBox:
        return new CTiPropGridItemFileBox(caption);
    case TiRowClass::Enum:
        return new CTiPropGridItemEnum(caption);
    case TiRowClass::MultiEnum:
        return new CTiPropGridItemMultiEnum(caption);
    case TiRowClass::MultilineString:
        return new CTiPropGridItemMultilineString(caption);
    case TiRowClass::HotKey:
        return new CTiPropGridItemHotKey(caption);
    case TiRowClass::ContentsParam:
        return new CTiPropGridItemContentsParam(caption);
    case TiRowClass::MultiFontFace:
        return new CTiPropGridItemMultiFontFace(caption);
    default:
        return nullptr;
    }
}

} // namespace

CTiPropGridItem* CTiPropGrid::AddChildItem(CXTPPropertyGridItem* pParent, int nEditType, const CString& strCaption,
                                           const CString& strDescription, const CString& strValue, const void* pExtra)
{
    if (!pParent)
        return nullptr;
    if (m_bBindMode)
        return TiBindModeHasRow(nEditType) ? AddChildItemBind(pParent, strCaption) : nullptr;
    const TiEditTypeRule& rule = TiEditTypeRuleOf(nEditType);
    const TiValueTableKind tableKind = TiValueTableKindOf(pExtra);
    CTiPropGridItem* row = nullptr;
    const bool unitRow = rule.takesUnitTable && tableKind == TiValueTableKind::Unit;
    if (unitRow) {
        row = AddUnitRow(pParent, nEditType, strCaption, pExtra, nEditType == CY_VTMULTIUNIT || nEditType == CY_VTSCALE);
    } else if (nEditType == CY_VTFONT) {
        LOGFONTW font;
        if (!FontFromText(strValue, font))
            return nullptr;
        row = new CTiPropGridItemFont(strCaption, font);
    } else if (nEditType == CY_VTCOLOR) {
        if (TiHasValuePrefix(strValue))
            return nullptr;
        row = MakeRow(rule.rowClass, strCaption);
    } else {
        row = MakeRow(rule.rowClass, strCaption);
    }
    if (!row)
        return nullptr;
    if (!unitRow && !pParent->AddChildItem(row)) {
        delete row;
        return nullptr;
    }
    row->SetEditType(nEditType);

    bool dialogButton = rule.dialogButton;
    if (nEditType == CY_VTINNERDATASET && strCaption.CompareNoCase(u"combodataset") == 0)
        dialogButton = false;
    if (dialogButton)
        row->SetFlags(row->GetFlags() | xtpGridItemHasExpandButton);
    if (rule.rowClass == TiRowClass::Enum || rule.rowClass == TiRowClass::MultiEnum)
        row->EnableComboTextDelete(1);
    if (rule.takesKeywords) {
        std::vector<TiKeyword> keywords;
        TiReadKeywords(pExtra, keywords);
        for (const TiKeyword& keyword : keywords) {
            if (keyword.flag == kTiKeywordHidden)
                continue;
            int image = -1;
            if (rule.rowClass == TiRowClass::Enum && m_bAnyMode)
                image = (keyword.flag & kKeywordEmptyMarker) ? kSupportMarkerEmpty : kSupportMarkerFull;
            row->GetConstraints()->AddConstraint(keyword.name, static_cast<DWORD_PTR>(keyword.value), image);
        }
        if (rule.rowClass == TiRowClass::Enum)
            row->SetDefaultValue(CString());
        if (nEditType == CY_VTICON)
            row->SetConstraintEdit(FALSE);
    }
    if (rule.filledBy != TiListFiller::None) {
        row->SetConstraintEdit(FALSE);
        FillList(row, rule.filledBy, nEditType);
    }
    if (auto* contents = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemContentsParam, row))
        contents->AddButtons();
    if (auto* colour = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemColor, row))
        colour->AddHtmlColorTable();
    if (rule.countsCollection && m_pTiObject) {
        Cy_Variant collection;
        if (m_pTiObject->GetProperty(strCaption.ToUtf8().c_str(), collection, "") >= 0) {
            Cy_Object* object = collection.Deref().GetTag() == CY_VT_OBJECT ? collection.Deref().ToObject() : nullptr;
            auto* array = object && object->IsInstanceOf(Cy_ObjectArrayObject::_TypeCode())
                              ? static_cast<Cy_ObjectArrayObject*>(object)
                              : nullptr;
            if (array && array->GetCount() > 0) {
                CString text;
                text.Format(u"Collection:%d", array->GetCount());
                row->SetViewValue(text);
            }
        }
    }

    if (strValue.IsEmpty()) {
        row->ResetValue();
    } else if (nEditType == CY_VTENUM && TiHasValuePrefix(strValue)) {
        row->SetConstraintEdit(FALSE);
        row->SetValue(TiNormaliseValuePrefix(strValue));
    } else {
        row->SetValue(strValue);
    }
    if (auto* colour = LUM_DYNAMIC_DOWNCAST(CTiPropGridItemColor, row))
        colour->CheckDefault();
    row->SetDescription(strDescription);
    return row;
}
